#include "platform/x11/x11_windows_shown.h"

#include "platform/x11/x11_connection.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <xcb/xcb.h>

namespace {

// A reply of xcb, freed with free() as xcb asks.
template <class Reply> struct FreeReply {
    void operator()(Reply* reply) const { std::free(reply); }
};
template <class Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply<Reply>>;

// The answers to the questions asked of one window.
struct Answers {
    ReplyPtr<xcb_get_window_attributes_reply_t> attributes;
    ReplyPtr<xcb_query_tree_reply_t> tree;
};

struct Questions {
    xcb_get_window_attributes_cookie_t attributes;
    xcb_query_tree_cookie_t tree;
};

Questions Ask(xcb_connection_t* c, std::uint32_t window)
{
    return {xcb_get_window_attributes(c, window), xcb_query_tree(c, window)};
}

// Every reply is taken, also after an answer is known: xcb keeps a reply
// nobody takes for as long as the connection lasts. An error (a window that
// has gone) gives no reply.
Answers Take(xcb_connection_t* c, const Questions& q)
{
    xcb_generic_error_t* error = nullptr;
    Answers a;
    a.attributes.reset(xcb_get_window_attributes_reply(c, q.attributes, &error));
    std::free(std::exchange(error, nullptr));
    a.tree.reset(xcb_query_tree_reply(c, q.tree, &error));
    std::free(error);
    return a;
}

bool Viewable(const Answers& a)
{
    return a.attributes != nullptr && a.attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The window's parent where that is not the root: the way up to its frame.
std::optional<std::uint32_t> ParentBelowRoot(const Answers& a)
{
    if (a.tree == nullptr || a.tree->parent == a.tree->root)
        return std::nullopt;
    return a.tree->parent;
}

bool Iconic(xcb_connection_t* c, xcb_get_property_cookie_t state)
{
    xcb_generic_error_t* error = nullptr;
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, state, &error));
    std::free(error);
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value == kX11IconicState;
}

// True when one of the windows (each an ancestor of an unmapped window,
// below the root) leads up to a viewable frame: the ancestor whose parent is
// the root. Each level of ancestors is asked in one round trip.
bool AnyFrameViewable(xcb_connection_t* c, std::vector<std::uint32_t> ancestors)
{
    bool viewable = false;
    while (!ancestors.empty()) {
        std::vector<Questions> asked;
        asked.reserve(ancestors.size());
        for (std::uint32_t window : ancestors)
            asked.push_back(Ask(c, window));
        ancestors.clear();
        for (const Questions& q : asked) {
            const Answers a = Take(c, q);
            if (a.tree == nullptr)
                continue;  // gone
            if (const auto parent = ParentBelowRoot(a))
                ancestors.push_back(*parent);
            else
                viewable = viewable || Viewable(a);
        }
    }
    return viewable;
}

}  // namespace

bool ShowsOnScreen(const SeenWindow& seen)
{
    return seen.viewable ? !seen.iconic : seen.frameViewable;
}

bool AnyWindowShows(xcb_connection_t* c, std::uint32_t wmState, const std::vector<std::uint32_t>& windows)
{
    struct Asked {
        Questions questions;
        xcb_get_property_cookie_t state;
    };
    std::vector<Asked> asked;
    asked.reserve(windows.size());
    for (std::uint32_t window : windows)
        asked.push_back({Ask(c, window), xcb_get_property(c, 0, window, wmState, wmState, 0, 1)});
    bool shows = false;
    std::vector<std::uint32_t> unmappedParents;
    for (const Asked& one : asked) {
        const Answers a = Take(c, one.questions);
        SeenWindow seen;
        seen.viewable = Viewable(a);
        seen.iconic = Iconic(c, one.state);
        const auto parent = ParentBelowRoot(a);
        if (!seen.viewable && parent)
            unmappedParents.push_back(*parent);  // its frame decides
        else
            shows = shows || ShowsOnScreen(seen);
    }
    return shows || AnyFrameViewable(c, std::move(unmappedParents));
}
