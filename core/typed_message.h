// Private messages with typed payloads. A message that carries a pointer, a
// handle or a pair of values between windows names one payload type; the
// type fixes the message's id and how its fields travel in wParam and
// lParam, so a sender cannot pair a message with another message's data and
// the casts between words and pointers live here only.
//
// A payload is declared next to its message id:
//   struct StageViewFixArea { const RECT* range; };
//   template <> struct MessageOf<StageViewFixArea>
//       : MessageLayout<WM_STAGE_VIEW_FIX_AREA, &StageViewFixArea::range> {};
// The sender writes SendTyped(stage, StageViewFixArea{&r}); the handler of
// WM_STAGE_VIEW_FIX_AREA reads Unpack<StageViewFixArea>(wParam, lParam).
//
// A sent payload may point at the sender's locals: the receiver has handled
// it when SendTyped returns. A posted one is read later, and the queue holds
// only the two words, so PostTyped takes only payloads declared
// Posting::Allowed: handles and numbers, or pointers to storage the sender
// keeps for as long as its window lives. Nothing is allocated for a post, so
// a post that is dropped (the window went) loses nothing.
#pragma once

#include "platform/types/messages.h"
#include "platform/types/types.h"
#include "platform/window/window.h"

#include <type_traits>

// Specialised once per payload type, from a MessageLayout.
template <class Payload> struct MessageOf;

// A type that some message carries: only those pack.
template <class Payload>
concept TypedPayload = requires
{
    MessageOf<Payload>::kId;
};

enum class Posting { SendOnly, Allowed };

// The message id, the payload's field that travels in wParam and the one in
// lParam (nullptr: the word stays 0).
template <UINT Id, auto WordField, auto LongField = nullptr, Posting Post = Posting::SendOnly>
struct MessageLayout {
    static constexpr UINT kId = Id;
    static constexpr auto kWordField = WordField;
    static constexpr auto kLongField = LongField;
    static constexpr bool kPostable = Post == Posting::Allowed;
};

// What a handler answers, where the answer is not a plain LRESULT.
template <class Payload> struct ReplyOf {
    using type = LRESULT;
};

struct MessageWords {
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

namespace message_words {

template <class Word, class T> Word ToWord(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<Word>(value);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<Word>(static_cast<std::underlying_type_t<T>>(value));
    else
        return static_cast<Word>(value);
}

template <class T, class Word> T FromWord(Word word)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(word);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(word));
    else if constexpr (std::is_same_v<T, bool>)
        return word != 0;
    else
        return static_cast<T>(word);
}

template <class Class, class Field> Field FieldType(Field Class::*);

template <auto Field> inline constexpr bool kHasField = !std::is_null_pointer_v<decltype(Field)>;

template <class Word, auto Field, class Payload> Word FieldWord(const Payload& payload)
{
    if constexpr (kHasField<Field>)
        return ToWord<Word>(payload.*Field);
    else
        return 0;
}

template <auto Field, class Payload, class Word> void ReadField(Payload& payload, Word word)
{
    if constexpr (kHasField<Field>)
        payload.*Field = FromWord<decltype(FieldType(Field))>(word);
}

}  // namespace message_words

// The payload's two words, for a sender whose route to its target takes the
// words (a window's own send function).
template <TypedPayload Payload> MessageWords PackMessage(const Payload& payload)
{
    using Layout = MessageOf<Payload>;
    return {message_words::FieldWord<WPARAM, Layout::kWordField>(payload),
        message_words::FieldWord<LPARAM, Layout::kLongField>(payload)};
}

template <TypedPayload Payload> Payload Unpack(WPARAM wParam, LPARAM lParam)
{
    using Layout = MessageOf<Payload>;
    Payload payload{};
    message_words::ReadField<Layout::kWordField>(payload, wParam);
    message_words::ReadField<Layout::kLongField>(payload, lParam);
    return payload;
}

// The handler's answer as the result word, and back on the sender's side.
template <class Payload> LRESULT PackReply(typename ReplyOf<Payload>::type reply)
{
    return message_words::ToWord<LRESULT>(reply);
}

template <class Payload> typename ReplyOf<Payload>::type UnpackReply(LRESULT result)
{
    return message_words::FromWord<typename ReplyOf<Payload>::type>(result);
}

// Sends the payload's message to target (nothing, and a zero answer, when
// target is null or gone).
template <TypedPayload Payload> typename ReplyOf<Payload>::type SendTyped(HWND target, const Payload& payload)
{
    const MessageWords words = PackMessage(payload);
    return UnpackReply<Payload>(::SendMessageW(target, MessageOf<Payload>::kId, words.wParam, words.lParam));
}

template <TypedPayload Payload> BOOL PostTyped(HWND target, const Payload& payload)
{
    static_assert(MessageOf<Payload>::kPostable,
        "the payload is read after the post returns: declare it Posting::Allowed only when what it "
        "points at outlives the queue");
    const MessageWords words = PackMessage(payload);
    return ::PostMessageW(target, MessageOf<Payload>::kId, words.wParam, words.lParam);
}
