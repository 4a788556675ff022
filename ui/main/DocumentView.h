#pragma once

#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/PictureDocument.h"

#include <string>

// What the main window's parts that show or read the document's picture share.

// Shows the document's picture in the view, through the document's colour-vision view; the
// crosshair stays over it where it was.
void ShowDocumentPicture(TImage& view, const PictureDocument& document);
// Refuses, saying so, when the view shows no picture yet to `action` ("scan", "save").
void RequireShownPicture(const PictureDocument& document, const std::string& action);
// The window's scroll positions, as the history keeps them.
PictureDocument::TScrollPlace ScrollPlaceOf(TForm& form);
