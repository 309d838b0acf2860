/*
 * Keeps one shared record for each board asked for, and takes it from loading to hidden, shown
 * and, for some boards, destroyed. A request for an unknown board adds its record and starts a
 * coroutine. Until that has made the board, openings and calls are noted in the record, and
 * CoLoadUI carries them out afterwards in the order OnInit, OnOpen, queued calls. Showing takes a
 * block from the depth allocator and hiding gives it back, so the two must stay paired. The scene
 * must hold the camera and the anchors when OnInit runs.
 */
#include "ui/framework/ui_manager.h"

#include <algorithm>

#include "core/coroutine_helper.h"
#include "core/resource_loader.h"
#include "core/tools.h"
#include "engine/base/scope_exit.h"
#include "engine/reflect/class_info.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "ui/framework/ui_recorder.h"

namespace lune {
namespace {

constexpr const char* kAnchorNames[] = {"BottomLeft", "Left",        "TopLeft", "Top",   "TopRight",
                                        "Right",      "BottomRight", "Bottom",  "Center"};

// The board's own node must carry a Panel; child panels play no part in the order.
int RootDepth(const Ref<QZVUI>& board) {
    return board->Owner().Get<Panel>()->Depth();
}

std::string ClassNameOf(const std::string& board) {
    return std::string(kBoardClassPrefix) + board;
}

}  // namespace

Task QZVUIManager::OnInit() {
    mDestroyOnCloseList = mDestroyOnClose;
    mCamera = Scene::Find("UICamera")->Get<Camera>();
    mCameraInput.emplace();
    for (const char* name : kAnchorNames) {
        const Ref<Node> anchor = Scene::Find(name);
        QZVTools::Assert(static_cast<bool>(anchor));
        mAnchorSides[name] = anchor;
    }
    co_return;
}

void QZVUIManager::OpenUI(const std::string& name, const ArgList& args) {
    // A copy: the caller's list may be one that closing the board replaces.
    const ArgList openArgs = args;
    if (IsOpen(name)) CloseUI(name);

    // Only now is the record looked up, since closing destroys some boards.
    const auto state = AsyncLoadUI(name, true, openArgs);
    // AsyncLoadUI ignores the arguments for a board it knows already, so they are stored here. Of
    // several openings during one load, the last one's arguments count.
    state->mOpenArgs = openArgs;
    if (state->mIsLoading) {
        state->mOpenWhenFinish = true;
    } else {
        OnOpenUI(*state);
    }
}

void QZVUIManager::OnOpenUI(const QZVUIState& state) {
    // A copy, because OnOpen may open the board again and so replace mOpenArgs.
    const ArgList args = state.mOpenArgs;
    // The board's own OnClose may have opened it again; it must not hold two blocks of depths.
    mDepthAllocator.Recycle(state.mUI, state.mRecorder->mDepthLayerType);
    mDepthAllocator.AllocDepth(state.mUI, state.mRecorder->mDepthLayerType);
    state.mUI->Owner().SetActive(true);
    state.mUI->OnOpen(args);
}

void QZVUIManager::CloseUI(const std::string& name) {
    const auto state = GetUIState(name);
    if (!state) return;
    if (state->mIsLoading) {
        // The load itself goes on, and the board then stays hidden; queued calls still run.
        state->mOpenWhenFinish = false;
        return;
    }
    mDepthAllocator.Recycle(state->mUI, state->mRecorder->mDepthLayerType);
    state->mUI->Owner().SetActive(false);
    state->mUI->OnClose();
    // Pictures that nothing draws any more are dropped by the renderer in its own time.
    if (std::ranges::count(mDestroyOnCloseList, state->mName) > 0) DestoryUI(state->mName);
}

void QZVUIManager::CloseAllUI() {
    // Closing may erase records from mUIs, so the loop runs over a copy. Hidden boards get OnClose
    // too, and loading ones lose their opening.
    for (const auto snapshot = mUIs; const auto& state : snapshot) CloseUI(state->mName);
}

void QZVUIManager::DestoryUI(const std::string& name) {
    const auto state = GetUIState(name);
    // A board that is still loading has no mUI yet, and is left to finish.
    if (!state || !state->mUI) return;
    mDepthAllocator.Recycle(state->mUI, state->mRecorder->mDepthLayerType);
    // After CloseUI the board is inactive already, which keeps OnClose from running twice.
    if (state->mUI->Owner().IsActiveSelf()) state->mUI->OnClose();
    state->mUI->OnUnInit();
    state->mUI->Owner().Destroy();
    std::erase(mUIs, state);
}

std::shared_ptr<QZVUIState> QZVUIManager::AsyncLoadUI(const std::string& name, bool openWhenFinish,
                                                      const ArgList& args) {
    if (auto known = GetUIState(name)) return known;
    auto state = std::make_shared<QZVUIState>(QZVUIState{.mName = name,
                                                         .mType = ClassInfo::Find(ClassNameOf(name)),
                                                         .mOpenWhenFinish = openWhenFinish,
                                                         .mOpenArgs = args});
    // The record is listed before the load starts, so a second request meanwhile finds it and
    // starts no second load.
    mUIs.push_back(state);
    QZVCoroutineHelper::StartCoroutine(CoLoadUI(state));
    return state;
}

// Takes the shared pointer by value, so that the coroutine keeps the record alive across its
// waits.
Task QZVUIManager::CoLoadUI(std::shared_ptr<QZVUIState> state) {
    // A record without a board would count as loading for ever.
    ScopeExit forget([&] { std::erase(mUIs, state); });
    const auto load = QZVResourceLoader::Inst().Load("Prefabs/UI/" + state->mName);
    // Waits before the first check, so even a load that is already done takes a frame, in which
    // the caller can finish filling in the record.
    do {
        co_await NextFrame();
    } while (!load->isFinish);

    QZVTools::Assert(load->mResult && state->mType, "The board {0} lacks its template or its class", state->mName);
    Instantiate(*state, load->mResult);
    // From here the board exists, so a failure in OnInit or later leaves the record in place.
    forget.Dismiss();

    state->mUI->OnInit();
    if (state->mOpenWhenFinish) OnOpenUI(*state);
    OnUILoaded(*state);
}

void QZVUIManager::Instantiate(QZVUIState& state, const Ref<Node>& boardTemplate) {
    const Ref<QZVUIRecorder> recorder = boardTemplate->Require<QZVUIRecorder>(".");
    const auto anchor = mAnchorSides.find(recorder->mAnchor);
    QZVTools::Assert(anchor != mAnchorSides.end(), "The board {0} names no anchor", state.mName);

    // Scenery hangs on the anchor itself, other boards on its InView child.
    const Ref<Node> parent = recorder->mIsScenery ? anchor->second : anchor->second->Require("InView");
    const Ref<Node> node = Node::Instantiate(boardTemplate, parent);
    node->SetName(state.mName);
    // The template may already carry the board's component; one is created only when it does not.
    const Ref<Component> board = node->Get(*state.mType);
    state.mUI = (board ? board : node->Add(state.mType->Create())).As<QZVUI>();
    state.mUI->mUIName = state.mName;
    state.mRecorder = node->Get<QZVUIRecorder>();
    state.mIsLoading = false;
    node->SetActive(false);
}

void QZVUIManager::OnUILoaded(QZVUIState& state) {
    // The two queues are paired by index and emptied beforehand; when one method throws, the rest
    // are dropped.
    const auto methods = std::exchange(state.mCallbackList, {});
    const auto args = std::exchange(state.mCallbackListArgs, {});
    for (std::size_t i = 0; i < methods.size(); ++i) RawCallMethod(state, methods[i], args[i]);
}

Task QZVUIManager::CoPreloadUI(std::string name) {
    AsyncLoadUI(name, false);
    // The wait also ends when the record is gone, as after a failed load, or it would last for
    // ever.
    co_await Until([&] { return !GetUIState(name) || GetUI(name); });
}

void QZVUIManager::CallUIMethod(const std::string& uiName, const std::string& method, const ArgList& args) {
    const auto state = AsyncLoadUI(uiName, false);
    if (!state->mIsLoading) return RawCallMethod(*state, method, args);
    state->mCallbackList.push_back(method);
    state->mCallbackListArgs.push_back(args);
}

void QZVUIManager::RawCallMethod(const QZVUIState& state, const std::string& method, const ArgList& args) {
    const std::string className = ClassNameOf(state.mName);
    if (!state.mType) throw Error(fmt::format("Call method type error, class : {0} not exist", className));
    try {
        state.mUI->Call(method, args);
    } catch (const std::exception& failure) {
        const auto* error = dynamic_cast<const Error*>(&failure);
        // An Error keeps the place it already names; other exceptions get this one.
        throw Error(
            fmt::format("Call method error, class : {0}, method : {1}, err: {2}", className, method, failure.what()),
            error ? error->Place() : Where::current());
    }
}

Ref<QZVUI> QZVUIManager::GetUI(const std::string& name) const {
    const auto state = GetUIState(name);
    return state ? state->mUI : nullptr;
}

std::shared_ptr<QZVUIState> QZVUIManager::GetUIState(const std::string& name) const {
    const auto found = std::ranges::find(mUIs, name, &QZVUIState::mName);
    return found == mUIs.end() ? nullptr : *found;
}

bool QZVUIManager::IsOpen(const std::string& name) const {
    const Ref<QZVUI> board = GetUI(name);
    return board && board->Owner().IsActiveSelf();
}

bool QZVUIManager::IsTopUI(const std::string& name) const {
    int topDepth = -999;
    std::string_view top;
    for (const auto& state : mUIs) {
        // Only a strictly higher depth replaces the leader, so of two boards at 1001 the one asked
        // for first wins.
        if (!state->mUI || RootDepth(state->mUI) <= topDepth) continue;
        topDepth = RootDepth(state->mUI);
        top = state->mName;
    }
    return top == name;
}

std::vector<Ref<QZVUI>> QZVUIManager::OpenBoards() const {
    std::vector<Ref<QZVUI>> boards;
    for (const auto& state : mUIs) {
        if (IsOpen(state->mName)) boards.push_back(state->mUI);
    }
    std::ranges::stable_sort(boards, {}, RootDepth);
    return boards;
}

bool QZVUIManager::IsAnyLoading() const {
    return std::ranges::any_of(mUIs, &QZVUIState::mIsLoading);
}

void QZVUIManager::EnableUIInput(bool isEnable) {
    // Throws before OnInit has made mCameraInput.
    mCameraInput.value().EnableInput(isEnable);
}

Ref<UIRoot> QZVUIManager::Root() {
    if (!mUIRoot) mUIRoot = Scene::Find("UIRoot")->Get<UIRoot>();
    return mUIRoot;
}

}  // namespace lune
