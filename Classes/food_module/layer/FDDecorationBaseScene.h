// The base of the steps in which the child decorates something. A bar on one side of the screen holds an endless strip
// of items, category buttons change the set of items, and the kind of decoration that showed the set says what a pick
// does. Positions are the scene's own, without the design offset.
//
// A subclass's `init` runs this one, sets the bar's properties, calls `beginDecorationGroup` and adds its categories,
// each with a callback that calls one of the `show...Decoration` kinds.
#pragma once

#include "food_module/layer/DecorationConfig.h"
#include "food_module/layer/FDBaseScene.h"

namespace lantern {

class Button;
class ClippingNode;
class FDComponentDecoration;
class FDComponentScribblePattern;
class FDNodeCycleScroll;
class RenderTexture;
class Widget;

class FDDecorationBaseScene : public FDBaseScene {
public:
    enum class DISPLAY_POSITION { top = 0, bottom = 1, left = 2, right = 3 };
    /// A picked item gets a highlight behind it, or rises a little.
    enum class ITEM_SELECT_TYPE { highlight = 0, rise = 1 };
    /// Is given the picked cell of the strip, whose tag is the item's number.
    using OnPicked = Callback<void(Widget& item)>;
    using OnSaved = Callback<void(RenderTexture& canvas, const std::string& path)>;

    bool init() override;

    Callback<void(ITEM_SELECT_TYPE, Widget* item)> onItemSelected;
    /// With a highlight, the first pick of a set reports a null item.
    Callback<void(ITEM_SELECT_TYPE, Widget* item)> onItemUnselected;
    /// Holds what is decorated, and is all that `saveEatSprite` draws.
    Ref<Layer> decorationLayer;

    // Properties of the bar. They count from the next bar on.
    virtual DISPLAY_POSITION getDisplayPosition() const { return displayPosition_; }
    virtual void setDisplayPosition(DISPLAY_POSITION side) { displayPosition_ = side; }
    /// How far the bar reaches into the screen, and how thick the strip is.
    virtual double getDecorationBarHeightOrWidth() const { return barThickness_; }
    virtual void setDecorationBarHeightOrWidth(double thickness) { barThickness_ = thickness; }
    virtual Vec2 getDecorationBarOffset() const { return barOffset_; }
    virtual void setDecorationBarOffset(Vec2 offset) { barOffset_ = offset; }
    /// Added to the size of the strip.
    virtual Size getDecorationScrollFixSize() const { return scrollFixSize_; }
    virtual void setDecorationScrollFixSize(Size extra) { scrollFixSize_ = extra; }
    virtual bool getEnableDecorationBarAnimation() const { return isBarAnimated_; }
    virtual void setEnableDecorationBarAnimation(bool slides) { isBarAnimated_ = slides; }
    /// Whether the bar has a button that hides and shows it, which also takes the button's two pictures.
    virtual bool getShowDecorationBarButton() const { return wantsBarButton_; }
    virtual void setShowDecorationBarButton(bool wanted) { wantsBarButton_ = wanted; }
    void setDecorationBarButtonPictures(std::string toHide, std::string toShow);
    virtual ITEM_SELECT_TYPE getSelectType() const { return selectType_; }
    virtual void setSelectType(ITEM_SELECT_TYPE type) { selectType_ = type; }

    // The bar
    /// Replaces the bar by one with these items.
    void setupDecorationWithConfig(const _DecorationConfig& config, OnPicked onPicked);
    /// An empty bar, out of sight.
    virtual void createCycleScroll();
    virtual void showCycleScroll(bool animated);
    virtual void removeCycleScroll(bool animated, Callback<> done = {});
    /// Lowers the bar out of the way or raises it again, but only if it has a button to bring it back.
    void setDecorationBarVisible(bool visible);
    void hideOrShowButtonAction() { setDecorationBarVisible(!isBarShown_); }
    /// Null drops the mark.
    void markItemSelect(Widget* item);

    // Categories
    /// From here on one bar replaces the other without sliding.
    void beginDecorationGroup();
    void addCategoryToDecorationGroup(std::string normalImage, std::string selectedImage, Callback<> onSelected,
                                      bool selectNow);
    /// Removes the buttons and leaves the bar.
    void stopDecorationGroup();
    virtual Vec2 getCategoryGroupIconOffset() const { return categoryIconOffset_; }
    virtual void setCategoryGroupIconOffset(Vec2 offset) { categoryIconOffset_ = offset; }

    // Kinds of decoration
    /// A pick becomes the target's picture.
    void showReplaceTextureDecoration(const _DecorationConfig& config, Sprite* target, OnPicked onPicked, bool movable);
    /// A pick is only reported.
    void showCustomDecoration(const _DecorationConfig& config, OnPicked onPicked);
    /// Each pick adds a sticker in the middle of the area, to be moved, scaled, turned and deleted.
    void showRotateAndZoomDecoration(const _DecorationConfig& config, const Rect& area,
                                     Callback<void(Sprite&)> onAdded);
    /// The finger paints the picked item onto the target; `onDone` fires once, when nine tenths are painted. A place
    /// holder is a faint preview. An item without a mask of its own uses that of `setScribblePatternMask`.
    void showScribblePatternDecoration(const _DecorationConfig& config, Node* target, Callback<> onDone,
                                       Callback<std::string(int)> maskForItem, bool placeHolder);
    void setScribblePatternMask(std::string file) { scribblePatternMask_ = std::move(file); }
    void setScribblePatternTool(std::string file) { scribblePatternTool_ = std::move(file); }
    /// A tap on the target sprinkles the picked item there, cut to the target's own shape or to a mask.
    void showClippingTextureDecoration(const _DecorationConfig& config, Node* target, double width, double height,
                                       OnPicked onPicked);
    void showClippingTextureDecoration(const _DecorationConfig& config, Node* target, std::string_view maskFile,
                                       OnPicked onPicked);
    /// A finger that starts in the area leaves the picked item at every step: within the mask on the target or, without
    /// a target, anywhere.
    void showIcingBagDecoration(const _DecorationConfig& config, const Rect& area, Node* target,
                                std::string_view maskFile, double step);
    static void icingBagDecorationRender(RenderTexture& canvas, Sprite* brush, Vec2 point);
    /// Ends the kind in use. What it has put on the dish stays.
    void clearPreviousDecoration();

    /// Both save the decoration layer in the writable folder, whole or within a rectangle of the screen, and run
    /// `onSaved` before they return. A picture that cannot be written is still found under its path.
    void saveEatSprite(std::string_view file, const OnSaved& onSaved);
    void saveEatSprite(std::string_view file, const Rect& area, const OnSaved& onSaved);

    /// The index starts on the first step and moves before a step is run, also past either end of the list.
    void pushDecorationStep(Callback<> step) { decorationSteps_.push_back(std::move(step)); }
    void nextStep() { runDecorationStep(++decorationStepIndex_); }
    void previousStep() { runDecorationStep(--decorationStepIndex_); }

protected:
    /// Those of the stickers on the dish.
    std::vector<Ref<FDComponentDecoration>> decorationComponents;
    /// The cell picked last in this set, or null.
    Ref<Widget> selectedItem;
    /// Both are null while there is no bar.
    Ref<Sprite> decorationBar;
    Ref<FDNodeCycleScroll> cycleScroll;

private:
    struct CategoryButton {
        Ref<Button> button;
        std::string normalImage;
        std::string selectedImage;
        Callback<> onSelected;
    };

    bool isBarLevel() const;
    /// The direction from the bar's edge of the screen towards the middle.
    Vec2 inwards() const;
    double barDepth() const;
    /// Where the bar stands when its centre is this far inside its edge of the screen.
    Vec2 barPosition(double distance) const;
    void slideBar(double duration, Vec2 position, Callback<> arrived);
    void addBarButton();
    void fillStrip(const _DecorationConfig& config, OnPicked onPicked);
    void pickItem(Widget& item, const OnPicked& onPicked);
    void highlightItem(Widget& item);
    void raiseItem(Widget* item);

    Vec2 nextCategoryPosition(Size button) const;
    void tapCategory(const Button* button);
    void openCategory(const CategoryButton& category);

    Sprite& addSticker(std::string_view picture, int z, const Rect& area);
    void paintPattern(Node& target, const std::string& mask, const std::string& picture, const Callback<>& onDone);
    void offerSprinkles(const _DecorationConfig& config, OnPicked onPicked, Node& touched, Node& clip,
                        const Callback<>& playSound);
    RenderTexture* addIcingCanvas(Node* target, std::string_view maskFile, int z);
    void squeezeIcing(RenderTexture& canvas, Vec2 point);
    void runDecorationStep(int index);

    DISPLAY_POSITION displayPosition_ = DISPLAY_POSITION::top;
    double barThickness_ = 130;
    Vec2 barOffset_;
    Size scrollFixSize_;
    bool isBarAnimated_ = true;
    ITEM_SELECT_TYPE selectType_ = ITEM_SELECT_TYPE::highlight;
    Ref<Sprite> selectFrame_;
    bool isBarShown_ = false;
    /// While the bar slides or an item rises, taps on the items and on the bar's button are ignored.
    bool isAnimating_ = false;

    bool wantsBarButton_ = false;
    std::string hideBarPicture_;
    std::string showBarPicture_;
    Weak<Button> barButton_;

    std::vector<CategoryButton> categoryButtons_;
    int categoryCount_ = 0;
    Vec2 categoryIconOffset_;
    Button* currentCategory_ = nullptr;
    /// The picture that the current category's button goes back to when another one opens.
    std::string currentCategoryImage_;

    Weak<Component> clipTouchComponent_;
    Weak<FDComponentScribblePattern> scribbleComponent_;
    /// What the pattern is painted on: the owner of `scribbleComponent_`.
    Weak<Node> scribbleTarget_;
    std::string scribblePatternMask_;
    std::string scribblePatternTool_;
    Ref<Sprite> icingBrush_;
    Vec2 icingLastPoint_;
    Weak<Listener> icingListener_;
    Weak<ClippingNode> icingClip_;
    std::vector<Callback<>> decorationSteps_;
    int decorationStepIndex_ = 0;
};

} // namespace lantern
