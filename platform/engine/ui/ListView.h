// A vertical scroll view whose rows lie one under the other, the first at the top.
#pragma once

#include "engine/ui/ScrollView.h"

namespace lantern {

class ListView : public ScrollView {
public:
    static Ref<ListView> create(Size size);

    /// Appends the row and scrolls back to the top.
    void addRow(const Ref<Widget>& row);
};

} // namespace lantern
