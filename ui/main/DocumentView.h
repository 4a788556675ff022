#pragma once

#include "engine/ProgressCallback.h"
#include "engine/VisionDeficiency.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"
#include "ui/PictureDocument.h"

#include <memory>
#include <string>

// What the main window's parts that show or read the document's picture share.

// A new 24-bit picture: `picture` as `vision` shows it, progress told as SimulateView tells it.
// `picture` is only read, so the pixels it shares with another stay shared.
std::unique_ptr<TBitmap> SimulatedPicture(const TBitmap& picture, const VisionView& vision,
                                          const ProgressCallback& progress);
// Shows the document's picture in the view, through the document's colour-vision view; the
// crosshair stays over it where it was.
void ShowDocumentPicture(TImage& view, const PictureDocument& document);
// Refuses, saying so, when the view shows no picture yet to `action` ("scan", "save").
void RequireShownPicture(const PictureDocument& document, const std::string& action);
// The window's scroll positions, as the history keeps them.
PictureDocument::TScrollPlace ScrollPlaceOf(TForm& form);
