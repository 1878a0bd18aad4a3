// What the tests of the report, its preview and its printing share.
#pragma once

#include "tests/support/ModuleTest.h"

#include <csignal>
#include <sys/resource.h>

class ReportFixture : public ModuleTest
{
protected:
    // Contents returns the file's bytes, and hex inside X'' lets them pass through SQL text
    // unchanged.
    void AddLogo()
    {
        Db->Run("UPDATE GN_EMPRE SET BMP_REPO = X'" + Contents(SOURCE_DIR "/demo/logos/altamira.png").toHex() + "'");
    }

    static void InPreview(const std::function<void()>& work)
    {
        // Announced before the key press, so that the dialog is already expected when Ctrl+P opens
        // it.
        ExpectDialog("Preview", [work] {
            work();
            Click("BtnCerrar");
        });
        Press("Ctrl+P");
    }

    static void OnAFullDisk(const std::function<void()>& work)
    {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{2000, usual.rlim_max};
        // By default this signal ends the process at the first write past the limit; ignored, it
        // lets the write fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 2000 bytes, so it can be raised again below.
        setrlimit(RLIMIT_FSIZE, &full);
        work();
        setrlimit(RLIMIT_FSIZE, &usual);
    }
};
