#include "settings/DiaSettings.h"

#include "settings/PresetDialog.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

namespace vexlor::gui {

namespace {

// A frame of the dialog and the form inside it; created the first time a box names it.
struct FrameForm {
    std::string caption;
    QGroupBox* box = nullptr;
    QFormLayout* form = nullptr;
};

// The frame named `caption` in `frames`; made by `make` the first time it is named.
template <typename Make>
FrameForm& FindOrAdd(std::vector<FrameForm>& frames, const std::string& caption, QWidget* parent, Make make) {
    for (FrameForm& f : frames)
        if (f.caption == caption) return f;
    FrameForm f;
    f.caption = caption;
    f.box = new QGroupBox(QString::fromStdString(caption), parent);
    f.form = new QFormLayout;
    auto* column = new QVBoxLayout(f.box);
    column->addLayout(f.form);
    make(f.box, frames.size());
    frames.push_back(f);
    return frames.back();
}

QLineEdit* AddBox(const PresetDialogBox& spec, const std::string& text, QFormLayout* form, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(spec.box);
    form->addRow(new QLabel(spec.label, parent), edit);
    return edit;
}

}  // namespace

DiaSettings::DiaSettings(QWidget* parent) : QDialog(parent) {
    setObjectName("diaSettings");
    setWindowTitle(kPresetDialogCaption);
    // A window with a title and no close box. Not a Qt tool window: that would let the main
    // window's menu keys compete with the buttons' access keys (Alt+A would open "&About",
    // Alt+C the "&Converter" menu).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);

    const PresetDialogTexts defaults = DefaultPresetDialogTexts();
    auto* root = new QVBoxLayout(this);

    auto* general = new QGroupBox(kPresetNameBox.frame, this);
    auto* generalForm = new QFormLayout(general);
    txtName_ = AddBox(kPresetNameBox, defaults.name, generalForm, general);
    root->addWidget(general);

    // The first outer frame (the 3D view's) fills the left column; the others stand in
    // pairs beside it. Inner frames are stacked inside their outer frame.
    auto* grid = new QGridLayout;
    root->addLayout(grid);
    const auto placeOuter = [grid](QGroupBox* box, size_t index) {
        if (index == 0)
            grid->addWidget(box, 0, 0, 2, 1, Qt::AlignTop);
        else
            grid->addWidget(box, static_cast<int>((index - 1) % 2), static_cast<int>(1 + (index - 1) / 2), Qt::AlignTop);
    };
    grid->setRowStretch(1, 1);
    std::vector<FrameForm> outer;
    std::vector<std::pair<std::string, std::vector<FrameForm>>> inner;
    for (size_t i = 0; i < kPresetDialogBoxes.size(); ++i) {
        const PresetDialogBox& spec = kPresetDialogBoxes[i];
        FrameForm& frame = FindOrAdd(outer, spec.frame, this, placeOuter);
        QFormLayout* form = frame.form;
        QWidget* parentWidget = frame.box;
        if (*spec.subFrame) {
            auto it = inner.begin();
            while (it != inner.end() && it->first != spec.frame) ++it;
            if (it == inner.end()) it = inner.insert(inner.end(), {spec.frame, {}});
            auto* column = static_cast<QVBoxLayout*>(frame.box->layout());
            FrameForm& sub = FindOrAdd(it->second, spec.subFrame, frame.box,
                                       [column](QGroupBox* box, size_t) { column->addWidget(box); });
            form = sub.form;
            parentWidget = sub.box;
        }
        QLineEdit* edit = AddBox(spec, defaults.fields[i], form, parentWidget);
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(72);
        fields_[i] = edit;
    }

    auto* add = new QPushButton(kPresetDialogAddButton, this);
    add->setObjectName("cmdAdd");
    add->setDefault(true);
    auto* chancel = new QPushButton(kPresetDialogCancelButton, this);
    chancel->setObjectName("cmdChancel");
    connect(add, &QPushButton::clicked, this, &DiaSettings::AddPressed);
    connect(chancel, &QPushButton::clicked, this, &DiaSettings::ChancelPressed);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(chancel);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    adjustSize();
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

PresetDialogTexts DiaSettings::Texts() const {
    PresetDialogTexts texts;
    texts.name = txtName_->text().toStdString();
    for (size_t i = 0; i < fields_.size(); ++i) texts.fields[i] = fields_[i]->text().toStdString();
    return texts;
}

void DiaSettings::reject() { emit ChancelPressed(); }

void DiaSettings::closeEvent(QCloseEvent* event) {
    // The dialog has no close box; whoever waits for it decides when it goes away.
    event->ignore();
    emit ChancelPressed();
}

}  // namespace vexlor::gui
