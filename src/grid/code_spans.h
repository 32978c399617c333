#pragma once
// Key and character codes tested against ranges of codes.

#include <initializer_list>

namespace gridedit {

struct CodeSpan {
    int first, last; // both included
};

// True when the code lies in one of the spans.
inline bool in_spans(int code, std::initializer_list<CodeSpan> spans) {
    for (const CodeSpan& s : spans)
        if (code >= s.first && code <= s.last) return true;
    return false;
}

} // namespace gridedit
