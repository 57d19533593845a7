#pragma once

// The picture files of the game by number (1 to 285, 0 none). Code that knows a picture's number
// converts it; the names of the numbers join as their users are built.
enum class TextureName : int {
    none = 0,
};
