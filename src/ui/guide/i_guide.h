#pragma once

namespace lune {

/// A board that tutorial steps point at. A `stepId` is the step's index in its guide.
class QZVIGuide {
public:
    virtual ~QZVIGuide() = default;

    /// Only the board that the first step names is told.
    virtual void OnStartGuide(int guideId) = 0;
    /// Comes after the overlay has laid the step out.
    virtual void OnNextStep(int stepId) = 0;
    /// Comes after the overlay has cleared the step.
    virtual void OnStepFinish(int stepId) = 0;
    /// Also comes when the guide is abandoned, with no OnStepFinish before it.
    virtual void OnGuideFinish() = 0;
};

}  // namespace lune
