/*
 * Shows the platform's sheets one at a time, and a banner, above the game. Requests wait in a
 * queue whose front belongs to the open sheet until Close removes it, reports the outcome and
 * opens the next. Time and touches go to the open sheet, and after either one its outcome is
 * checked. The overlay's camera and root are built when something is first shown.
 */
#include "platform/sheets/overlay.h"

#include <fmt/format.h>

#include <array>

#include "engine/assets/templates.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "platform/sheets/sheet.h"

namespace lune {
namespace {

/// In the order of SheetKind.
constexpr std::array<std::string_view, 4> kSheetTemplates = {"BillingSheet", "ShareSheet", "InterstitialSheet",
                                                             "RewardedSheet"};

Ref<Node> Instantiate(std::string_view name, const Ref<Node>& parent) {
    const std::string path = fmt::format("Prefabs/Platform/{}", name);
    const Ref<Node> original = Templates::Load(path);
    if (!original) throw Error(fmt::format("The template {} is missing", path));
    return Node::Instantiate(original, parent);
}

}  // namespace

void Overlay::Show(SheetKind kind, std::string detail, std::function<void(bool)> onClosed) {
    Show(kind, std::move(detail), {}, std::move(onClosed));
}

void Overlay::Show(SheetKind kind, std::string detail, std::string picture, std::function<void(bool)> onClosed) {
    mRequests.push_back({kind, std::move(detail), std::move(picture), std::move(onClosed)});
    OpenNext();
}

std::optional<SheetKind> Overlay::OpenSheet() const {
    // An open sheet always belongs to the front request, because new ones join at the back.
    return mSheet ? std::optional(mRequests.front().kind) : std::nullopt;
}

// Counts the request whose sheet is open as well as those behind it.
bool Overlay::IsWaiting(SheetKind kind) const {
    return std::ranges::find(mRequests, kind, &Request::kind) != mRequests.end();
}

void Overlay::Close(bool accepted) {
    if (mRequests.empty()) return;
    // The sheet may be missing here, when OpenNext failed to build it. Nothing resets mSheet, so
    // OpenNext relies on the reference testing empty once its node is destroyed.
    if (mSheet) mSheet->Owner().Destroy();
    // The request leaves the queue before its callback runs, as the callback may call Show. That
    // could open the next sheet at once, and then the OpenNext below does nothing.
    const Request request = std::move(mRequests.front());
    mRequests.pop_front();
    request.onClosed(accepted);
    OpenNext();
}

void Overlay::ShowBanner(bool atTop) {
    if (!mBanner) mBanner = Create("AdBanner");
    // The distance from the middle of the screen to the banner's middle when it touches an edge: a
    // height of 1364 and a banner of 100 give 632, up or down.
    const float reach = (UIRoot::ScreenSizeAt(*mRoot).y - mBanner->Get<Widget>()->Height()) / 2;
    mBanner->SetLocalPosition(0, atTop ? reach : -reach);
}

void Overlay::HideBanner() {
    if (mBanner) mBanner->Destroy();
}

bool Overlay::IsCountingDown() const {
    return mSheet && mSheet->IsCountingDown();
}

void Overlay::Advance(float seconds) {
    if (!mSheet) return;
    mSheet->Advance(seconds);
    CloseIfDecided();
}

bool Overlay::Covers(Vec2 point) const {
    // An open sheet claims the whole screen, the banner just its own rectangle. ToWorld needs the
    // camera, which exists once a banner has been made.
    return mSheet || (mBanner && mBanner->Get<Widget>()->WorldRect().Contains(ToWorld(point)));
}

void Overlay::Press(Vec2 point) {
    if (mSheet) mSheet->Press(ToWorld(point));
}

void Overlay::Release(Vec2 point) {
    if (!mSheet) return;
    mSheet->Release(ToWorld(point));
    CloseIfDecided();
}

void Overlay::CancelPress() {
    if (mSheet) mSheet->CancelPress();
}

Ref<Node> Overlay::Find(std::string_view name) const {
    return mRoot ? mRoot->Find(name) : Ref<Node>();
}

Ref<Node> Overlay::Create(std::string_view name) {
    // Both parts are made together and kept, so later sheets and banners share them.
    if (!mRoot) {
        mCamera = Instantiate("Overlay", {});
        mRoot = mCamera->GetInChildren<UIRoot>()->GetNode();
    }
    return Instantiate(name, mRoot);
}

Vec2 Overlay::ToWorld(Vec2 point) const {
    return Vec2(mCamera->Get<Camera>()->ScreenToWorld(point));
}

void Overlay::OpenNext() {
    if (mSheet || mRequests.empty()) return;
    const bool opened = Guarded([this] {
        const Request& request = mRequests.front();
        mSheet = Create(At(kSheetTemplates, request.kind))->Get<Sheet>();
        mSheet->SetDetail(request.detail);
        if (!request.picture.empty()) mSheet->SetPicture(request.picture);
        mSheet->Advance(0);
    });
    // The game waits for an answer, so a sheet that cannot be shown counts as declined.
    if (!opened) Close(false);
}

void Overlay::CloseIfDecided() {
    // Needs an open sheet, which both callers check first. No outcome yet means that the sheet
    // stays open.
    if (const std::optional<bool> outcome = mSheet->Outcome()) Close(*outcome);
}

}  // namespace lune
