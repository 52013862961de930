// glTF in the window: a .glb named on the command line and a file dropped on the window
// open with their counters; the glTF export through the menu writes what the core writes.
#include "GuiTestSupport.h"

#include "app/CommandLine.h"
#include "app/MainWindowState.h"
#include "app/QtUiPort.h"
#include "io/GltfExport.h"
#include "model/PFile.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace vexlor;
using namespace vexlor::test;

namespace {

// Reads TwoTriangles into a model from memory and builds a binary glTF named "two" from it. If the
// read or the build fails, it returns an empty path and writes no file.
std::string WriteGlb(const TempDir& dir, const std::string& name) {
    const std::string p = TwoTriangles().Bytes();
    MemoryByteSource source(p.data(), p.size());
    Model m;
    std::string bytes, refusal;
    if (!ReadPFrom(source, m).ok || !BuildGltf(m, "two", GltfContainer::Binary, {}, bytes, refusal)) return {};
    return dir.Write(name, bytes);
}

// A drop of `path` from a file manager: the drag entering the window, then the drop.
bool DropFile(QWidget* window, const std::string& path) {
    // The mime data stays alive on the stack for both events, which only point to it.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    const QPoint at(window->width() / 2, window->height() / 2);
    // As in a real drag, the drop is sent only after the enter event is accepted; otherwise the
    // helper returns false.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

}  // namespace

class GltfTest : public QObject {
    Q_OBJECT
private slots:
    void AGlbNamedOnTheCommandLineOpensWithItsCounters() {
        TempDir dir;
        const std::string glb = WriteGlb(dir, "two.glb");
        auto w = StartWindow();
        OpenCommandLineFile(*w, {"vexlor", QString::fromStdString(glb)});
        // QTRY polls because the open may finish only after events have been processed.
        QTRY_COMPARE(w->windowTitle(), QString("Vexlor 0.29 - two.glb"));
        QCOMPARE(w->findChild<QLabel*>("Label10")->text(), QString("Vertexes: 6"));
        QCOMPARE(w->findChild<QLabel*>("Label12")->text(), QString("Polygons: 2"));
        QVERIFY(Action(*w, "mnuSaveNewP")->isEnabled());
        QVERIFY(!Action(*w, "mnuSaveP")->isEnabled());
        QVERIFY(w->Ui().TimerRunning());
        // Timer ticks are let through before the grab, so the frame has been drawn.
        LetTick(200);
        // The triangles are drawn in their vertex colours.
        const QImage frame = Grab(*w, "picOutput");
        QVERIFY(CountColor(frame, kLeftTriangleColor, 6) > 50);
        QVERIFY(w->grab().save(ArtifactPath("gltf-command-line.png")));
    }

    void ADroppedFileOpensAndAFailureSaysWhatTheMenuSays() {
        TempDir dir;
        const std::string p = dir.Write("two.p", TwoTriangles().Bytes());
        // The file holds text that is not glTF, so reading it must fail.
        const std::string bad = dir.Write("bad.gltf", "no glTF");
        auto w = StartWindow();
        QVERIFY(DropFile(w.get(), p));
        QCOMPARE(w->windowTitle(), QString("Vexlor 0.29 - two.p"));
        QCOMPARE(w->findChild<QLabel*>("Label12")->text(), QString("Polygons: 2"));

        std::vector<MessageBox> boxes;
        w->Ui().messageHook = [&](const MessageBox& box) {
            boxes.push_back(box);
            return MessageAnswer::Ok;
        };
        // The drop itself is accepted even though reading the file fails.
        QVERIFY(DropFile(w.get(), bad));
        // The file dialog answers with the same bad file, so the menu import fails on it too.
        w->Ui().fileDialogHook = [&](const FileDialogSpec&, bool) { return bad; };
        Action(*w, "mnuImportGltf")->trigger();
        // The hooks are cleared here, before boxes and bad go out of scope at the end of the test.
        w->Ui().fileDialogHook = nullptr;
        w->Ui().messageHook = nullptr;
        // The drop and the menu must report the same box, and it names the file.
        QCOMPARE(boxes.size(), size_t(2));
        QVERIFY(boxes[0] == boxes[1]);
        QVERIFY(boxes[0].text.find("bad.gltf") != std::string::npos);
        // The failed read closed the model, as a failed menu command does.
        QCOMPARE(w->windowTitle(), QString::fromStdString(MainCaption()));
        QVERIFY(!Action(*w, "mnuExportGltf")->isEnabled());
    }

    void TheExportThroughTheMenuWritesWhatTheCoreWrites() {
        TempDir dir;
        auto w = StartWithModel(dir);
        QVERIFY(Action(*w, "mnuExportGltf")->isEnabled());
        const std::string path = dir.File("out.glb");
        std::vector<MessageBox> boxes;
        // Only the export dialog gets the path; any other file dialog gets an empty string.
        w->Ui().fileDialogHook = [&](const FileDialogSpec& spec, bool) {
            return spec.title == "Export Model to glTF" ? path : std::string();
        };
        w->Ui().messageHook = [&](const MessageBox& box) {
            boxes.push_back(box);
            return MessageAnswer::Ok;
        };
        Action(*w, "mnuExportGltf")->trigger();
        w->Ui().fileDialogHook = nullptr;
        w->Ui().messageHook = nullptr;
        QCOMPARE(boxes.size(), size_t(1));
        QCOMPARE(QString::fromStdString(boxes[0].title), QString("Success!"));
        // The menu's file is read before the core export overwrites the same path, and the two
        // byte strings are then compared.
        const std::string written = ReadFile(path);
        QVERIFY(ExportGltf(w->State().model, path).ok);
        QVERIFY(written == ReadFile(path));
    }
};

VEXLOR_GUI_TEST_MAIN(GltfTest)
#include "GltfTest.moc"
