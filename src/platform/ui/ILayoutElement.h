// What a UI component tells layout groups and size fitters about the size it wants (texts,
// images, layout groups, LayoutElement). A value below 0 means "no opinion" for that property.
//
// The Calculate hooks run bottom-up before the sizes are read, horizontal before vertical, so a
// text's height can follow the width it was given (LayoutRebuilder.h).
#pragma once

namespace platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0.0f; }
    virtual float PreferredWidth() const { return 0.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return 0.0f; }
    virtual float PreferredHeight() const { return 0.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // Among elements on one node, the values of the highest priority win.
    virtual int LayoutPriority() const { return 0; }
    // Layout groups skip a node when one of its elements says so (LayoutElement).
    virtual bool IgnoresLayout() const { return false; }
};

}  // namespace platform
