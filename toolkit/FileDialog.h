#pragma once

#include "toolkit/Component.h"

#include <string>

// The dialog that asks for an existing file to open. Execute() runs it modally, as the colour
// dialog does; after OK FileName() is the chosen file's full path. The file type shown first
// is the one that fits FileName, the name chosen last. Its list tells files' types by their
// names, never by reading them.
class TOpenDialog : public TComponent {
public:
  explicit TOpenDialog(TForm& owner);

  std::string Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  // File types offered, "GIMP palette (*.gpl);;CSS custom properties (*.css)".
  std::string Filter() const { return filter_; }
  void SetFilter(const std::string& filter) { filter_ = filter; }
  // Without the dot: "gpl".
  std::string DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& extension) { defaultExt_ = extension; }
  std::string FileName() const { return fileName_; }
  void SetFileName(const std::string& fileName) { fileName_ = fileName; }

  // True after OK.
  bool Execute();

protected:
  enum class Purpose { Open, Save };
  TOpenDialog(TForm& owner, Purpose purpose);

private:
  Purpose purpose_;
  std::string title_;
  std::string filter_;
  std::string defaultExt_;
  std::string fileName_;
};

// The dialog that asks where to save a file, as TOpenDialog does for opening one; the file
// need not exist. After OK FileName() is the chosen file's full path; a name the user typed
// without an extension gets that of the file type chosen in the dialog (DefaultExt where the
// type names none, such as "All files (*)").
class TSaveDialog : public TOpenDialog {
public:
  explicit TSaveDialog(TForm& owner) : TOpenDialog(owner, Purpose::Save) {}
};
