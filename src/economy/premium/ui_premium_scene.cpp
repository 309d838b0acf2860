/*
 * Adds to the premium board's closing a PremiumBoardClose event and a recharge report, both after
 * the base has shut down.
 */
#include "economy/premium/ui_premium_scene.h"

#include "core/event.h"
#include "engine/reflect/class_info.h"
#include "services/reports/reporter.h"

namespace lune {

REGISTER_CLASS(QZVUIPremiumScene) {}

void QZVUIPremiumScene::OnClose() {
    QZVUIPremiumBoard::OnClose();
    QZVEvent::PremiumBoardClose.Raise();
    QZVReporter::Inst().ReportRecharge(false, false);
}

}  // namespace lune
