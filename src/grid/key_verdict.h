#pragma once
// What a key filter decides about a typed character: let it through, or
// swallow it (the calling KeyPress handler then sets the key to 0).

enum class KeyVerdict { Pass, Swallow };
