// A yes-or-no question. At most one is open at a time.
#pragma once

#include "Classes/ui/StudioLayer.h"

class PopDialog : public StudioLayer {
public:
    using Answer = std::function<void()>;

    // Does nothing while one is open. It shrinks towards `origin`, or without one the screen's
    // centre. An empty `layoutPath` stands for the usual layout.
    static void showInNode(engine::Node* parent, const std::string& animation, Answer onYes,
                           engine::Node* origin, Answer onNo, const std::string& layoutPath = {});
    // Removes the open dialog at once, unanswered.
    static void clearDialog();

    static PopDialog* create(const std::string& layoutPath, engine::Node* origin);
    bool init(const std::string& layoutPath, engine::Node* origin);

    void setYesBtnCall(Answer callback) { onYes_ = std::move(callback); }
    void setNoBtnCall(Answer callback) { onNo_ = std::move(callback); }
    void dialogShow(const std::string& animation);
    // The first answer stands.
    void dialogClose(bool confirmed);

    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;

private:
    static inline engine::Weak<PopDialog> m_pPopDialog;

    engine::Vec2 closingPoint_;
    engine::Ref<engine::Node> panel_;
    Answer onYes_;
    Answer onNo_;
    bool closing_ = false;
};
