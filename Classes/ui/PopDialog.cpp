/*
 * Runs a single question from opening to answer. showInNode records the dialog in m_pPopDialog,
 * stores both callbacks and starts the animations. A tap on a button goes to dialogClose, which
 * plays the exit, calls the matching callback and ends in clearDialog, which frees the slot for
 * the next question.
 */
#include "Classes/ui/PopDialog.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/ui/UiNames.h"
#include "engine/action/Actions.h"

using namespace engine;

namespace {

constexpr int kDepth = 200;
constexpr float kFadeSeconds = 0.2F;
constexpr float kShrinkSeconds = 0.5F;

}  // namespace

void PopDialog::showInNode(Node* parent, const std::string& animation, Answer onYes, Node* origin,
                           Answer onNo, const std::string& layoutPath) {
    // A call that is turned away here drops its callbacks: neither is ever run.
    if (m_pPopDialog || parent == nullptr) {
        return;
    }
    if (PopDialog* dialog = create(layoutPath, origin)) {
        m_pPopDialog = dialog;
        parent->addChild(dialog, kDepth, "PopDialog");
        dialog->setYesBtnCall(std::move(onYes));
        dialog->setNoBtnCall(std::move(onNo));
        dialog->dialogShow(animation);
    }
}

void PopDialog::clearDialog() {
    if (PopDialog* dialog = std::exchange(m_pPopDialog, nullptr)) {
        dialog->removeFromParent();
    }
}

PopDialog* PopDialog::create(const std::string& layoutPath, Node* origin) {
    return engine::create<PopDialog>(layoutPath, origin);
}

bool PopDialog::init(const std::string& layoutPath, Node* origin) {
    if (!initWithRequiredLayout(layoutPath.empty() ? "res/popup.csb" : layoutPath)) {
        return false;
    }
    // Worked out once at opening, so `origin` is not needed later and may move or go away
    // meanwhile.
    closingPoint_ = origin != nullptr ? origin->toWorld(origin->getContentSize().center())
                                      : QMVisibleRect::getCenterOfScene();
    panel_ = findView("Panel_1");
    if (!panel_) {
        return false;
    }
    // The panel has to be placed by its centre, so that it grows and shrinks about its middle.
    panel_->setAnchorIgnoredForPosition(false);
    panel_->setAnchorPoint(kAnchorCenter);
    return true;
}

void PopDialog::dialogShow(const std::string& animation) {
    playAnimation(animation);
    panel_->runAction(act::sequence(act::scaleTo(0.2F, 1.2F), act::scaleTo(0.1F, 1)));
}

void PopDialog::dialogClose(bool confirmed) {
    if (std::exchange(closing_, true)) {
        return;
    }
    const auto answer = [this, confirmed] {
        // Runs on a copy, so the function outlasts the dialog if it calls clearDialog itself. An
        // empty answer is skipped. The dialog still holds the slot during the call, so a
        // showInNode made directly from it does nothing.
        if (const Answer callback = confirmed ? onYes_ : onNo_) {
            callback();
        }
        clearDialog();
    };
    // The fade takes 0.2 seconds, and the move and shrink 0.5 together, so the answer comes about
    // 0.7 seconds after the tap.
    panel_->runAction(
        act::sequence(act::fadeOut(kFadeSeconds),
                      act::together(act::moveTo(kShrinkSeconds, closingPoint_, ease::backIn),
                                    act::scaleTo(kShrinkSeconds, 0, ease::backIn)),
                      act::call(answer)));
}

void PopDialog::onButtonClick(Widget* sender, WidgetTouch type) {
    const bool confirmed = sender->getName() == "btn_confirm";
    if (type == WidgetTouch::Ended && (confirmed || sender->getName() == "btn_cancel")) {
        QMAudioUtil::getInstance()->playEffect(names::kClickSound);
        dialogClose(confirmed);
    }
}
