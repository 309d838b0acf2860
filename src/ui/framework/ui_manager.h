#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "ui/framework/camera_input.h"
#include "ui/framework/ui.h"
#include "ui/framework/ui_depth_allocator.h"

namespace lune {

class Camera;
class QZVUIRecorder;
class UIRoot;

/// What the manager knows of one board, loading or loaded.
struct QZVUIState {
    std::string mName;
    const ClassInfo* mType = nullptr;
    Ref<QZVUI> mUI;
    bool mIsLoading = true;
    Ref<QZVUIRecorder> mRecorder;
    bool mOpenWhenFinish = false;
    ArgList mOpenArgs;
    /// The calls that wait for the load, and their arguments.
    std::deque<std::string> mCallbackList;
    std::deque<ArgList> mCallbackListArgs;
};

/// Loads, opens, closes and calls boards by name. A closed board is only hidden, so that only its first opening
/// takes a frame.
class QZVUIManager : public QZVIModule, public Singleton<QZVUIManager> {
public:
    Task OnInit() override;

    /// An open board is closed first, and so comes to the top of its layer.
    void OpenUI(const std::string& name, const ArgList& args = {});
    /// Closing a board that is still loading cancels its opening.
    void CloseUI(const std::string& name);
    void CloseAllUI();
    void DestoryUI(const std::string& name);

    /// Starts loading, unless the board is known already.
    std::shared_ptr<QZVUIState> AsyncLoadUI(const std::string& name, bool openWhenFinish, const ArgList& args = {});
    Task CoPreloadUI(std::string name);
    const std::vector<std::string>& GetPreloadUI() const { return mPreloadUI; }

    /// Calls at once on a loaded board, open or not; otherwise when it has loaded. Never opens it.
    void CallUIMethod(const std::string& uiName, const std::string& method, const ArgList& args = {});

    /// Empty unless the board has loaded.
    Ref<QZVUI> GetUI(const std::string& name) const;
    /// Null for an unknown name.
    std::shared_ptr<QZVUIState> GetUIState(const std::string& name) const;
    bool IsOpen(const std::string& name) const;
    bool IsTopUI(const std::string& name) const;
    /// The open boards, from the bottom to the top.
    std::vector<Ref<QZVUI>> OpenBoards() const;
    bool IsAnyLoading() const;

    /// A switch, not a count.
    void EnableUIInput(bool isEnable);
    bool IsUIInputEnabled() const { return !mCameraInput || mCameraInput->IsEnable(); }
    Ref<UIRoot> Root();
    const Ref<Camera>& UICamera() const { return mCamera; }

    template <class T>
    void OpenUI(const ArgList& args = {}) {
        OpenUI(BoardName<T>(), args);
    }
    template <class T>
    void CloseUI() {
        CloseUI(BoardName<T>());
    }
    template <class T>
    void CallUIMethod(const std::string& method, const ArgList& args = {}) {
        CallUIMethod(BoardName<T>(), method, args);
    }
    template <class T>
    Ref<T> GetUI() const {
        return GetUI(BoardName<T>()).template As<T>();
    }
    template <class T>
    bool IsOpen() const {
        return IsOpen(BoardName<T>());
    }
    template <class T>
    bool IsTopUI() const {
        return IsTopUI(BoardName<T>());
    }

private:
    Task CoLoadUI(std::shared_ptr<QZVUIState> state);
    void Instantiate(QZVUIState& state, const Ref<Node>& boardTemplate);
    void OnOpenUI(const QZVUIState& state);
    void OnUILoaded(QZVUIState& state);
    static void RawCallMethod(const QZVUIState& state, const std::string& method, const ArgList& args);

    /// In the order they were first asked for, which breaks ties for the top board.
    std::vector<std::shared_ptr<QZVUIState>> mUIs;
    std::map<std::string, Ref<Node>> mAnchorSides;
    Ref<Camera> mCamera;
    QZVUIDepthAllocator mDepthAllocator;
    std::optional<QZVCameraInput> mCameraInput;
    std::vector<std::string> mDestroyOnCloseList;
    Ref<UIRoot> mUIRoot;
    std::vector<std::string> mPreloadUI;
    std::vector<std::string> mDestroyOnClose{"Loading"};
};

/// Shorthand for the board manager.
inline QZVUIManager& Boards() {
    return QZVUIManager::Inst();
}

}  // namespace lune
