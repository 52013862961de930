// The .p-to-RAW converter window frmPtoRAW: shows the core's FrmPtoRAW state and forwards
// its events to the converter's handlers. It works on files alone and shares nothing with
// the main window.
#pragma once

#include "converters/PtoRawWindow.h"

#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace vexlor::gui {

class FrmPtoRAWWindow : public QWidget {
    Q_OBJECT
public:
    // Opens on `folder` (the program's current folder when empty).
    explicit FrmPtoRAWWindow(QWidget* parent, const std::string& folder = std::string());

    const FrmPtoRAW& State() const { return state_; }

private:
    struct Column {
        QComboBox* drive = nullptr;
        QListWidget* dir = nullptr;
        QListWidget* file = nullptr;
        QLineEdit* name = nullptr;
        std::string shownFolder;  // the folder the dir and file lists show
    };

    QWidget* BuildColumn(Column& column, const char* frame, const char* caption, const char* suffix,
                         const char* pattern);
    QWidget* BuildInfos();
    void Connect(Column& column, bool source);
    // Shows what the state holds; lists are read again when their folder changed or `relist`.
    void Sync(bool relist = false);
    void ShowColumn(Column& column, const std::string& drive, const std::string& folder, const std::string& name,
                    const char* pattern, bool relist);
    void Show(const CommandOutcome& outcome);
    void GetFileInfos();
    void Convert();
    void ConvertFolder();

    FrmPtoRAW state_;
    Column source_;
    Column dest_;
    std::array<QLabel*, 5> countLabels_{};
    QLabel* Label14_ = nullptr;
    QLabel* Label15_ = nullptr;
    QLabel* Label16_ = nullptr;
    QLabel* Label19_ = nullptr;
    QLabel* Label31_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QScrollBar* HScroll2_ = nullptr;
    QLineEdit* Text4_ = nullptr;
    QLineEdit* Text9_ = nullptr;
    std::array<QLineEdit*, 3> vertexBoxes_{};
    std::array<QLineEdit*, 4> colorBoxes_{};
    std::array<QLineEdit*, 3> polygonBoxes_{};
};

}  // namespace vexlor::gui
