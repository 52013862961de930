#include "app/GlDefaults.h"

#include "views/Graphics.h"

#include <QCoreApplication>
#include <QSurfaceFormat>

namespace vexlor::gui {

void SetGlDefaults() {
    // The three flat views share their resources with each other and the 3D view.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const Fixed3DState wanted;
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(wanted.depthBits);
    QSurfaceFormat::setDefaultFormat(format);
}

}  // namespace vexlor::gui
