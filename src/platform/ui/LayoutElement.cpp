/*
 * Gives a field visitor the ignore flag and the min, preferred and flexible sizes, width before
 * height in each pair, under their own names.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/scene/FieldVisitor.h"

namespace platform {

void LayoutElement::VisitFields(FieldVisitor& v) {
    v.Field("ignoreLayout", _ignoreLayout);
    v.Field("minWidth", _minWidth);
    v.Field("minHeight", _minHeight);
    v.Field("preferredWidth", _preferredWidth);
    v.Field("preferredHeight", _preferredHeight);
    v.Field("flexibleWidth", _flexibleWidth);
    v.Field("flexibleHeight", _flexibleHeight);
}

}  // namespace platform
