/*
 * Runs a table of machine descriptions through choose and checks the backend it picks, whether
 * that counts as the user's choice, and that a reason is given. The decision depends on the Facts
 * passed in, so the cases need neither a GPU nor changes to the environment. An explicit backend
 * setting wins over what was detected, and the environment wins over the configuration. Without
 * such a setting, signs of OpenGL running on the CPU lead to the software backend.
 */
#include "platform/window/scene_graph_backend.h"

#include <gtest/gtest.h>

using scene_graph_backend::Facts;

namespace {

// The baseline for most cases: one render node and nothing else set, which by itself gives no
// reason for software rendering. A case then changes just the fact it is about.
Facts gpuMachine()
{
    Facts f;
    f.renderNodes = {QStringLiteral("renderD128")};
    return f;
}

// No render node is listed, and that alone is enough to choose software.
Facts withoutRenderNode()
{
    return Facts{};
}

} // namespace

TEST(SceneGraphBackend, SoftwareWhereOpenGlWouldRunOnTheCpuAndTheUsersChoiceWins)
{
    // Each lambda is called on the spot to build its Facts. The AMD renderer string also contains
    // "LLVM", so matching on that word would wrongly turn a hardware driver into software. "
    // opengl " with spaces must still be understood, while a setting of spaces only is ignored,
    // leaving the missing render node to decide.
    const struct
    {
        const char *name;
        Facts facts;
        // An empty string means that no backend is forced and Qt decides. The configured "rhi"
        // gives this, whereas "rhi" from the environment is handed back unchanged.
        const char *backend;
        // True only where a backend was picked by name. LIBGL_ALWAYS_SOFTWARE and GALLIUM_DRIVER
        // lead to software too, but count as detected facts.
        bool userChoice;
    } cases[] = {
        {"a render node and nothing else: Qt's own choice", gpuMachine(), "", false},
        {"no render node", withoutRenderNode(), "software", false},
        {"a render node whose OpenGL was llvmpipe before",
         [] { Facts f = gpuMachine(); f.recordedGlRenderer = QStringLiteral("llvmpipe (LLVM 15.0.6, 256 bits)"); return f; }(),
         "software", false},
        {"softpipe recorded", [] { Facts f = gpuMachine(); f.recordedGlRenderer = QStringLiteral("Gallium 0.4 on softpipe"); return f; }(),
         "software", false},
        {"swrast recorded", [] { Facts f = gpuMachine(); f.recordedGlRenderer = QStringLiteral("Software Rasterizer (SWRAST)"); return f; }(),
         "software", false},
        {"a hardware renderer recorded",
         [] { Facts f = gpuMachine(); f.recordedGlRenderer = QStringLiteral("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)"); return f; }(),
         "", false},
        {"Mesa told to render in software", [] { Facts f = gpuMachine(); f.mesaAlwaysSoftware = QStringLiteral("1"); return f; }(),
         "software", false},
        {"LIBGL_ALWAYS_SOFTWARE=0 is no request", [] { Facts f = gpuMachine(); f.mesaAlwaysSoftware = QStringLiteral("0"); return f; }(),
         "", false},
        {"GALLIUM_DRIVER names llvmpipe", [] { Facts f = gpuMachine(); f.galliumDriver = QStringLiteral("llvmpipe"); return f; }(),
         "software", false},
        {"GALLIUM_DRIVER names a hardware driver", [] { Facts f = gpuMachine(); f.galliumDriver = QStringLiteral("radeonsi"); return f; }(),
         "", false},
        {"the configuration asks for the software renderer on a GPU machine",
         [] { Facts f = gpuMachine(); f.configuredBackend = QStringLiteral("software"); return f; }(), "software", true},
        {"the configuration asks for OpenGL without a render node",
         [] { Facts f; f.configuredBackend = QStringLiteral("rhi"); return f; }(), "", true},
        {"the configuration asks for OpenGL over a recorded llvmpipe",
         [] { Facts f = gpuMachine(); f.configuredBackend = QStringLiteral(" opengl "); f.recordedGlRenderer = QStringLiteral("llvmpipe"); return f; }(),
         "", true},
        {"the environment wins over the configuration",
         [] { Facts f; f.environmentBackend = QStringLiteral("rhi"); f.configuredBackend = QStringLiteral("software"); return f; }(),
         "rhi", true},
        {"the environment's software choice on a GPU machine",
         [] { Facts f = gpuMachine(); f.environmentBackend = QStringLiteral("software"); return f; }(), "software", true},
        {"an RHI backend picked in the environment keeps the hardware path",
         [] { Facts f; f.environmentRhiBackend = QStringLiteral("opengl"); return f; }(), "", true},
        {"an empty setting in the configuration is no setting",
         [] { Facts f; f.configuredBackend = QStringLiteral("  "); return f; }(), "software", false},
    };
    for (const auto &c : cases) {
        const scene_graph_backend::Choice choice = scene_graph_backend::choose(c.facts);
        EXPECT_EQ(choice.backend, QLatin1String(c.backend)) << c.name;
        EXPECT_EQ(choice.userChoice, c.userChoice) << c.name;
        // The reason is required even when nothing is forced, so each outcome can be explained.
        EXPECT_FALSE(choice.reason.isEmpty()) << c.name;
    }
}
