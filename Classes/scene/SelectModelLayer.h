// The map's pop-up for choosing one of the five girls. Each is a tool on a page of her own; one
// with a price is bought by two taps on the choose button. It only reports the choice, and closes.
#pragma once

#include "Classes/depends/module/spa/SpaLayer.h"
#include "Classes/ui/CoinLayer.h"

class SelectModelLayer : public SpaLayer {
public:
    // Given the girl's number, from 1.
    using SelectDelegate = std::function<void(long)>;

    static SelectModelLayer* create();
    bool init();

    void setSelectDelegate(SelectDelegate delegate) { selectDelegate_ = std::move(delegate); }
    // The opener's counter, which shows prices and what is spent.
    void setCoinLayer(CoinLayer* counter) { coinLayer_ = counter; }

    void showWithFade(float seconds);
    void hideWithFade(float seconds);

private:
    void initModel() override {}
    void replaceModel() override {}
    void preHideModel() override {}
    void toolAdded(Tool* tool) override;
    bool touchTool(Tool* tool) override;
    virtual void toolClick(Tool* /*tool*/) {}

    void addBackdrop();
    void addGirls();
    void addButtons();
    engine::Button* addButton(const std::string& name, const std::string& picture,
                              std::function<void()> onTap);
    void guideOnce() const;

    void turnBy(int pages);
    void pageChanged(int page);  // NOLINT(bugprone-virtual-near-miss): the tray calls this instead
    void choose();
    // True once the girl on this page has been paid for.
    bool tryToBuy(int page);

    SelectDelegate selectDelegate_;
    engine::Weak<CoinLayer> coinLayer_;
    engine::Ref<engine::Button> chooseButton_;
    engine::Ref<engine::Button> backButton_;
    engine::Ref<engine::Button> nextButton_;
    // The page of the girl whose price has just been shown, or 0.
    int confirmPage_ = 0;
};
