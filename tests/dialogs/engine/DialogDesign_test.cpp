// The geometry rules of the property dialog designer.
#include <gtest/gtest.h>

#include "dialogs/engine/DialogDesign.h"

namespace kesto {
namespace {

// The expected geometry and captions are the defaults a newly added control gets before the user
// moves or types anything. A text starts at y 20 with an empty size, while the other types start
// at 10, 10 with a size of their own.
TEST(DialogDesign, AddedControlsStartAtTheirPlaceAndSize) {
    struct Case {
        int type;
        QRect geometry;
        const char* caption;
    };
    const std::vector<Case> cases{
        {TIP_FRAME, QRect(10, 10, 100, 100), "GroupBox"}, {TIP_CHECKBOX, QRect(10, 10, 97, 17), "CheckBox"},
        {TIP_EDIT, QRect(10, 10, 121, 25), ""},           {TIP_TEXT, QRect(10, 20, 0, 0), "Text"},
        {TIP_RADIOGROUP, QRect(10, 10, 185, 105), "Radio"},
    };
    for (const Case& c : cases) {
        const AddedControl a = AddedControlOf(c.type);
        EXPECT_EQ(a.Geometry, c.geometry) << c.type;
        EXPECT_EQ(a.Caption, c.caption) << c.type;
    }
}

// The new corner is the old one plus pointer minus anchor, cut to tens on each axis, then held
// between 0 and surface minus control size. That upper limit is not cut again: 529 - 100 gives
// 429.
TEST(DialogDesign, MovesSnapTowardZeroAndStayInTheParent) {
    const QSize surface(529, 339);
    struct Case {
        QRect control;
        QPoint anchor, pointer, expected;
    };
    const std::vector<Case> cases{
        {QRect(10, 10, 97, 17), {5, 5}, {23, 18}, {20, 20}},      // 28, 23 -> 20, 20
        {QRect(10, 10, 97, 17), {5, 5}, {14, 14}, {10, 10}},      // 19 -> 10
        {QRect(10, 10, 97, 17), {5, 5}, {-20, -20}, {0, 0}},      // left of the edge: 0
        {QRect(10, 10, 97, 17), {5, 5}, {-8, 5}, {0, 10}},        // -3 cuts toward zero: 0
        {QRect(400, 10, 100, 100), {5, 5}, {90, 5}, {429, 10}},   // past the right edge: against it
        {QRect(10, 300, 100, 100), {5, 5}, {5, 50}, {10, 239}},   // past the bottom edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapMove(c.control, c.anchor, c.pointer, surface), c.expected)
            << c.pointer.x() << "," << c.pointer.y();
}

TEST(DialogDesign, ResizeZoneAndSteps) {
    EXPECT_TRUE(InResizeZone(QSize(100, 100), QPoint(95, 95)));
    EXPECT_FALSE(InResizeZone(QSize(100, 100), QPoint(95, 70)));
    EXPECT_FALSE(InResizeZone(QSize(100, 100), QPoint(80, 95)));
    // Both coordinates must be near the corner; 90, 90 still counts.
    EXPECT_TRUE(InResizeZone(QSize(100, 100), QPoint(90, 90)));

    const QSize surface(529, 339);
    // Pressed 3 px inside the corner and dragged far up-left: 43 x 23 at most small.
    ResizeResult r = ResizeStep(QRect(10, 10, 100, 100), QPoint(97, 97), QPoint(-50, -50), surface);
    EXPECT_EQ(r.Size, QSize(43, 23));
    // The anchor moves with the corner, staying 3 px inside it: 43 - 3 and 23 - 3. The next step
    // measures from this anchor.
    EXPECT_EQ(r.Anchor, QPoint(40, 20));
    // Dragged outward: the size changes in steps of 10.
    r = ResizeStep(QRect(10, 10, 100, 100), QPoint(97, 97), QPoint(121, 109), surface);
    // The pointer moved by 24 and 12, cut to 20 and 10.
    EXPECT_EQ(r.Size, QSize(120, 110));
    EXPECT_EQ(r.Anchor, QPoint(117, 107));
    // And never past the parent's edge.
    r = ResizeStep(QRect(400, 10, 100, 100), QPoint(97, 97), QPoint(400, 97), surface);
    EXPECT_EQ(r.Size.width(), 100 + (529 - 400) - 97);
}

TEST(DialogDesign, RadioItemsFromTheGridRows) {
    // A row without a caption is dropped even when it has a value, so "2" goes, and the remaining
    // rows keep their order.
    const std::vector<PerecheRadio> items = RadioItemsFromRows({{"A", "1"}, {"", "2"}, {"B", "3"}, {"", ""}});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Caption, "A");
    EXPECT_EQ(items[0].Value, "1");
    EXPECT_EQ(items[1].Caption, "B");
    EXPECT_EQ(items[1].Value, "3");
    EXPECT_TRUE(RadioItemsFromRows({}).empty());
}

}  // namespace
}  // namespace kesto
