#pragma once
#include <gtest/gtest.h>

#include "runtime/store/PrefsStore.h"
#include "session/GlobalValue.h"
#include "session/SessionRegistration.h"

/// Each test starts from a fresh install: an empty in-memory store and this run's initial values.
class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerSessionBehaviours();
        rt::PrefsStore::close();
        GlobalValue::levelPlaying = -1;
        GlobalValue::totalLevel = 1;
        GlobalValue::currentGunTypeID = {};
    }
    void TearDown() override { rt::PrefsStore::close(); }

    static rt::PrefsStore& store() { return rt::PrefsStore::instance(); }
};
