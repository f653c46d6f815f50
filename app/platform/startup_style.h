#pragma once

class QStyle;

// The desktop's own style, unchanged but for one icon that a fixed window never shows: the
// menu bar's extension button, drawn only if the menu bar ever overflows. The toolkit loads
// it, and every image-format plugin with it, when the menu bar is made; here it is loaded
// when it is first drawn.
QStyle* MakeStartupStyle();
