#include "core/sync/back4app.h"

#include <utility>

#include "core/bridge/sdk_helper.h"

namespace lune {

REGISTER_CLASS(QZVBack4App) {}

void QZVBack4App::OnUpdate() {
    // Emptied first, so that an answer whose listener fails is not paid again on the next frame.
    for (const B4AInfo& info : std::exchange(mEventList, {})) ExcuteEvent(info);
}

void QZVBack4App::ExcuteEvent(const B4AInfo& info) {
    if (info.Event == B4AEventType::eSyncGiftCode) QZVSdkHelper::Inst().SyncDataEnd(info.param);
}

}  // namespace lune
