/*
 * Builds the settings path under Qt's generic configuration folder, or returns an empty string
 * when Qt names none; the folder is not created here.
 */
#include "settings/SettingsLocation.h"

#include <QDir>
#include <QStandardPaths>

namespace vexlor::gui {

std::string SettingsFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) return std::string();
    return QDir(folder).filePath(QStringLiteral("vexlor/settings.json")).toStdString();
}

}  // namespace vexlor::gui
