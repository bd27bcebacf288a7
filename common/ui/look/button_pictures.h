#pragma once

#include <QImage>

// The pictures of the flat icon buttons, painted by code, at their design
// sizes. Pictures with a disabled look have it drawn next to them.
QImage CalculatorPicture();          // 16 x 16: grey body, cyan display, one red key
QImage CalculatorPictureDisabled();  // 16 x 16
QImage ResetArrowPicture();          // 32 x 32: yellow arrow curving back to the left
QImage InfoBallPicture();            // 28 x 28: grey ball, red letter i
QImage CloseCrossPicture();          // 26 x 26: red cross
QImage VoronoiPicture();          // 16 x 16: cyan squares, yellow cross, blue triangle, red square
QImage VoronoiPictureDisabled();  // 16 x 16
QImage CheckMarkPicture();        // 9 x 9: navy check mark

// The greyed, raised look of a disabled button picture: every opaque pixel
// becomes a light or a dark grey, with a white shadow down and to the right.
QImage DisabledLook(const QImage& picture);
