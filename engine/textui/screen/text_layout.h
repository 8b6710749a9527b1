#pragma once

#include <vector>

#include "platform/text.h"

namespace textui {

// Columns that the text's glyphs take. The characters of colour escapes count too.
int TextColumns(TextView text);

// The same for the widest of its lines.
int WidestLine(TextView text);

bool IsWideChar(char16_t character);

// How many leading characters fit in `columns`.
size_t FitTextToWidth(TextView text, int columns);
TextView CutToWidth(TextView text, int columns);

// The text itself when it fits in `limit` columns, else its first `kept` columns and "...".
Text Abbreviate(TextView text, int limit, int kept);

// With a blank on either side.
Text Padded(TextView text);

// Empty for a negative count.
Text Repeated(char16_t character, int count);

// Lines of at most `width` columns, broken at spaces where possible; each begins with the colour
// escape in force. A character wider than `width` gets a line of its own.
std::vector<Text> WrapText(TextView text, int width);

// At least 1.
int CountWrappedLines(TextView text, int width);

// The wrapped lines as they are drawn: an empty line that directly follows a line takes no row.
std::vector<Text> WrapTextForDrawing(TextView text, int width);

}  // namespace textui
