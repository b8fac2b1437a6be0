/*
 * Builds the list upwards from the container's bottom: a new row goes in at height 0 and the
 * earlier ones make room above it.
 */
#include "engine/ui/ListView.h"

namespace lantern {

Ref<ListView> ListView::create(Size size)
{
    auto list = make<ListView>();
    list->setContentSize(size);
    return list;
}

void ListView::addRow(const Ref<Widget>& row)
{
    Node& rows = container();
    const double rowHeight = row->contentSize().height;
    // With rows 40 and 60 high, the first moves from 0 up to 60 and the second takes 0 to 60.
    for (const auto& above : rows.children())
        above->setPosition(above->position() + Vec2{0, rowHeight});
    row->setPosition(row->anchorInPoints());
    rows.addChild(row);
    rows.setContentSize({contentSize().width, rows.contentSize().height + rowHeight});
    // Lines up the tops: a container 100 high in a window of 80 goes to -20.
    rows.setPosition({0, contentSize().height - rows.contentSize().height});
}

} // namespace lantern
