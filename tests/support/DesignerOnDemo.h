/*
 * Keeps a designer window alive inside the demo project's set-up and tear-down, base SetUp first
 * and base TearDown last, so that the window is gone before the application state is taken away.
 */
#pragma once
// A designer window on the demo project (F_WD, 1000 x 700), opened on a
// stored position by Open.

#include <gtest/gtest.h>

#include "designer/Grid.h"
#include "designer/Windowdoor2.h"
#include "support/DemoProject.h"

namespace kesto::test {

class DesignerOnDemo : public DemoProjectFixture {
protected:
    void SetUp() override {
        DemoProjectFixture::SetUp();
        // A fatal failure in the base SetUp only returns from it, so it is checked here before a
        // window is built on a half-made state.
        if (HasFatalFailure()) return;
        F_WD = new TF_WD();
        F_WD->resize(1000, 700);
    }
    void TearDown() override {
        delete F_Grid;
        F_Grid = nullptr;
        delete F_WD;
        F_WD = nullptr;
        DemoProjectFixture::TearDown();
    }
    // A name that project 1 doesn't have ends only Open, not the test that called it.
    void Open(const QString& name, bool curtainWall = false) {
        F_WD->CurtainWallMode = curtainWall;
        state.ParentPositionName = name;
        const auto nr = state.ADOConnection1.Scalar("SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1 AND POS_NAME = ?",
                                                    {name});
        ASSERT_TRUE(nr.has_value()) << name.toStdString();
        F_WD->SetPosition(nr->toInt(), name, -1, 0.0, 0.0);
        F_WD->show();
        ASSERT_TRUE(F_WD->isVisible());
    }
};

}  // namespace kesto::test
