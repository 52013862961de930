/*
 * Checks that SetupGraphics reports the projection choice and sets RotationSign to -1 for
 * perspective and 1 otherwise. It also sets all four zooms to 0.013 and clears the steps and the
 * moving flag set beforehand. A second test pins the camera and fixed 3D state values.
 */
#include "views/Graphics.h"

#include <gtest/gtest.h>

namespace vexlor {
namespace {

TEST(SetupGraphics, ZoomsStepsAndSignFromTheProjectionChoice) {
    for (bool perspective : {true, false}) {
        ViewState view;
        view.PosiXStep = 1;
        view.yangleStep = 2;
        view.TopZStep = 3;
        view.FrontXStep = 4;
        view.PointerMoving = true;
        const GraphicsSetup setup = SetupGraphics(view, perspective);
        EXPECT_EQ(setup.usePerspective, perspective);
        EXPECT_EQ(view.RotationSign, perspective ? -1 : 1);
        // The same 0.013 is expected for every zoom under both projections.
        for (float zoom : {view.Zoom, view.FrontZoom, view.SideZoom, view.TopZoom}) EXPECT_FLOAT_EQ(zoom, 0.013f);
        EXPECT_EQ(view.PosiXStep, 0.0f);
        EXPECT_EQ(view.yangleStep, 0.0);
        EXPECT_EQ(view.TopZStep, 0.0f);
        EXPECT_EQ(view.FrontXStep, 0.0f);
        EXPECT_FALSE(view.PointerMoving);
    }
}

TEST(SetupGraphics, CameraAndFixedStateValues) {
    ViewState view;
    const GraphicsSetup setup = SetupGraphics(view, true);
    EXPECT_NEAR(setup.aspect, 1.0428, 1e-4);
    EXPECT_DOUBLE_EQ(setup.center[0], 0.0);
    EXPECT_DOUBLE_EQ(setup.up[1], 1.0);
    EXPECT_EQ(setup.fixed3D.shininess, 128);
    EXPECT_FLOAT_EQ(setup.fixed3D.specular[3], 0.5f);
    // Only a lower bound is checked, so any depth buffer of 16 bits or more passes.
    EXPECT_GE(setup.fixed3D.depthBits, 16);
}

}  // namespace
}  // namespace vexlor
