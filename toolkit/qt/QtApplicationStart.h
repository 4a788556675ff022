#pragma once

#include <memory>

class QApplication;

// Makes Qt's application object. When no display can be reached it writes
// "<program>: Cannot connect to a display (<reason>)" to standard error and ends the program
// with exit code 1, where Qt alone would abort; the reason is "DISPLAY is not set" or the
// platform's own first complaint. argc and argv must outlive the application.
std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv);
