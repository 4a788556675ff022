#pragma once

#include <QImageIOHandler>

// The turn an EXIF orientation (1 to 8) asks for, as Qt's readers name it; none for any other
// number.
QImageIOHandler::Transformations TransformationOfExif(int orientation);
