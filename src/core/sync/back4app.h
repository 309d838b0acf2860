#pragma once

#include <string>
#include <vector>

#include "core/mono.h"

namespace lune {

enum class B4AEventType { eSyncGiftCode };

/// One answer from the cloud.
struct B4AInfo {
    B4AEventType Event = B4AEventType::eSyncGiftCode;
    std::string param;
};

/// Hands queued cloud answers to the bridge, once a frame, in a scene that has one.
class QZVBack4App : public QZVMono {
    REFLECTED(QZVBack4App, QZVMono);

public:
    static inline std::vector<B4AInfo> mEventList;

    /// Would start a sync, but this platform has no cloud to ask.
    static void SyncGiftCode() {}

protected:
    void OnUpdate() override;

private:
    static void ExcuteEvent(const B4AInfo& info);
};

}  // namespace lune
