// The fixture of the tests that run the real kestrel: a session of the
// test's own (tests/support/kestrel_session.h), skipped where a tool it needs
// is not installed, and ended with the test.
#pragma once

#include "tests/support/kestrel_session.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

class KestrelSessionTest : public testing::Test {
protected:
    // A later start (no first-run question) on the usual desktop.
    void SetUp() override { OpenSession(KestrelSession::kLaterStart); }
    void TearDown() override { m_session.reset(); }

    // Starts the session with these settings written (none: the program's
    // first start); skips the test without the tools. The caller checks
    // IsSkipped() and HasFatalFailure() before it goes on.
    void OpenSession(const QByteArray& settings, const KestrelDesktop& desktop = {},
        std::initializer_list<const char*> tools = {"Xvfb", "openbox", "xdotool"})
    {
        const QString missing = KestrelSession::MissingTool(tools);
        if (!missing.isEmpty())
            GTEST_SKIP() << missing.toStdString() << " is not installed";
        m_session = std::make_unique<KestrelSession>(desktop);
        ASSERT_TRUE(m_session->Fault().isEmpty()) << m_session->Fault().toStdString();
        if (!settings.isEmpty()) {
            ASSERT_TRUE(m_session->WriteSettings(settings));
        }
    }

    std::unique_ptr<KestrelSession> m_session;
};
