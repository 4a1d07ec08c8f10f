// sway's answer to get_tree read for the places of X11 windows: the contents
// of each, inside whatever border and title sway gives it, on floating and
// tiled containers at any depth; native Wayland views have no X11 window.
#include "platform/window/sway_ipc.h"

#include <gtest/gtest.h>

namespace {

TEST(SwayIpc, TreeGivesTheContentsOfEachX11Window)
{
    const QByteArray tree =
        R"({"id": 1, "type": "root", "window": null, "rect": {"x": 0, "y": 0, "width": 1280, "height": 720},
      "nodes": [{"id": 3, "type": "output", "nodes": [{"id": 4, "type": "workspace",
        "nodes": [{"id": 9, "window": null, "app_id": "foot",
                   "rect": {"x": 0, "y": 0, "width": 640, "height": 720},
                   "window_rect": {"x": 0, "y": 0, "width": 640, "height": 720}},
                  {"id": 10, "type": "con", "nodes": [{"id": 11, "window": 4194310,
                   "rect": {"x": 640, "y": 0, "width": 640, "height": 720},
                   "window_rect": {"x": 2, "y": 25, "width": 636, "height": 693}}]}],
        "floating_nodes": [{"id": 5, "window": 6291471,
                            "rect": {"x": 556, "y": 148, "width": 168, "height": 423},
                            "window_rect": {"x": 0, "y": 0, "width": 168, "height": 423}},
                           {"id": 8, "window": 6291462,
                            "rect": {"x": 210, "y": 20, "width": 859, "height": 683},
                            "window_rect": {"x": 2, "y": 0, "width": 855, "height": 681}}]}]}]})";
    const QHash<quint32, sway::View> views = sway::X11ViewsOfTree(tree);
    ASSERT_EQ(views.size(), 3);
    EXPECT_EQ(views.value(6291471).content, QRect(556, 148, 168, 423));
    EXPECT_EQ(views.value(6291462).content, QRect(212, 20, 855, 681));
    EXPECT_EQ(views.value(4194310).content, QRect(642, 25, 636, 693));
    // A broken answer names no window.
    EXPECT_TRUE(sway::X11ViewsOfTree("{\"nodes\": [").isEmpty());
}

}  // namespace
