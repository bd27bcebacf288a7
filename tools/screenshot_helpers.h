#pragma once

#include <QDir>

class PlotView;
class QAbstractButton;
class QWidget;

// Saves what the window shows as <folder>/<fileName>; prints the outcome.
bool SaveWindow(QWidget& window, const QDir& folder, const char* fileName);

// Clicks the info button and grabs the about box it opens, then closes it.
bool SaveAboutBox(QAbstractButton& infoButton, const QDir& folder, const char* fileName);

// Opens the context menu of `view` at `at` and saves the window with the
// menu over it, then closes the menu.
bool SavePlotMenu(PlotView& view, QPoint at, const QDir& folder, const char* fileName);

// One function a program: start-up, after runs, the about box.
bool SaveTarsilScreenshots(const QDir& folder);
bool SaveWendorScreenshots(const QDir& folder);
bool SaveMurethScreenshots(const QDir& folder);
