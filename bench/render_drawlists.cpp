// CPU cost of filling one frame's draw lists for a stage-sized scene: 2,000 mesh renderers and
// 200 UI elements (a third of them text), handed to the null renderer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int RENDERERS = 2000;
constexpr int UI_ELEMENTS = 200;

// Inputs for one mesh draw, with handles looked up beforehand so that BuildMeshes times the
// filling of the list and not the lookups.
struct Renderer {
    MeshHandle mesh;
    MaterialHandle material;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    bool tinted;
};

// The scene shared by the benchmarks below. The constructor does the one-time work; the Build
// methods only append to frame, so a caller clears it first or the lists keep growing.
struct Stage {
    RenderResources res;
    // Built from res, so res must stay declared above it: members are initialised in declaration
    // order.
    NullRenderer renderer{res};
    std::vector<Renderer> renderers;
    RenderFrame frame;
    Font* font = nullptr;
    std::vector<std::string> labels;
    ParticleSystem smoke;
    LineRenderer rope;

    Stage() {
        const MeshDesc kinds[] = {MeshDesc::Box({1, 1, 1}),
                                  MeshDesc::Cylinder(0.3f, 0.9f),
                                  MeshDesc::RoundedBox({1, 0.5f, 1}, 0.1f),
                                  MeshDesc::Cone(0.5f, 1),
                                  MeshDesc::Sphere(0.3f, 1),
                                  MeshDesc::Capsule(0.35f, 1.3f)};
        std::vector<MaterialHandle> mats;
        for (int i = 0; i < 24; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "m%d", i);
            mats.push_back(res.materials.Create(name, Color::Hex(0x101010u * static_cast<uint32_t>(i + 1))));
        }
        for (int i = 0; i < RENDERERS; ++i) {
            float fi = static_cast<float>(i);
            // The mesh repeats every 6 entries and the material every 24, so the 2000 renderers
            // use just 24 different mesh and material pairs. Positions wrap into a 40-unit square:
            // i = 30 gives x = 51 mod 40 - 20 = -9. Every tenth entry is tinted, 200 in all.
            renderers.push_back({res.meshes.Get(kinds[i % 6]),
                                 mats[i % mats.size()],
                                 {std::fmod(fi * 1.7f, 40.0f) - 20, 0.5f, std::fmod(fi * 0.37f, 40.0f) - 20},
                                 Quat::Euler(0, fi * 13.0f, 0),
                                 {1, 1 + (i % 3) * 0.5f, 1},
                                 i % 10 == 0});
        }
        font = res.DefaultFont();
        // Formatted here once so that BuildUi does not time snprintf. 200 / 3 gives 66 labels.
        for (int i = 0; i < UI_ELEMENTS / 3; ++i) {
            char text[24];
            std::snprintf(text, sizeof text, "%d/%d", i * 37, 100 + i);
            labels.emplace_back(text);
        }
        ParticleSettings s;
        s.rateOverTime = 40;
        s.startLifetime = 2;
        smoke = ParticleSystem(s);
        smoke.Play();
        // 120 updates of 1/60 s make 2 s, one full startLifetime, so the plume has had time to
        // fill before anything is timed.
        for (int i = 0; i < 120; ++i) {
            smoke.Update(1.0f / 60.0f);
        }
        std::vector<Vec3> pts;
        for (int i = 0; i < 32; ++i) {
            pts.push_back({static_cast<float>(i) * 0.3f, 0.05f, std::sin(static_cast<float>(i) * 0.4f)});
        }
        rope.SetPositions(pts);
        frame.camera.position = {0, 18, -12};
        // Position plus this direction is (0, 0, 1), so the camera looks down at the ground near
        // the middle of the renderers.
        frame.camera.rotation = Quat::LookRotation(Vec3{0, -18, 13});
        frame.camera.screenSize = renderer.ScreenSize();
    }

    void BuildMeshes() {
        DrawList& list = frame.meshes;
        for (const Renderer& r : renderers) {
            // item refers to the entry just added and is finished with before the next Add.
            MeshDrawItem& item = list.Add(r.mesh, r.material, Mat4::TRS(r.position, r.rotation, r.scale));
            if (r.tinted) {
                item.properties.SetColor(ColorProperty(), Color(0.2f, 0.8f, 0.3f));
            }
        }
    }

    // Cycles through six kinds of element by i % 6. Kinds 0 and 3 are both text, which makes 67 of
    // the 200 elements text.
    void BuildUi() {
        QuadBatch& ui = frame.ui;
        TextStyle text;
        text.size = 28;
        text.outlineWidth = 2;
        ImageStyle fill;
        fill.fillMode = FillMode::Radial;
        fill.fillAmount = 0.6f;
        fill.cornerRadius = 12;
        int label = 0;
        for (int i = 0; i < UI_ELEMENTS; ++i) {
            // Multiplying and wrapping scatters the elements without random numbers: i = 10 gives
            // x = 530 % 480 = 50 and y = 970 % 900 = 70.
            float x = static_cast<float>((i * 53) % 480), y = static_cast<float>((i * 97) % 900);
            RectF r{x, y, 60, 40};
            switch (i % 6) {
            case 0:
            case 3:
                if (font != nullptr) {
                    // There are 67 text elements but 66 labels, so the index has to wrap; the last
                    // one uses label 0 again.
                    ui.AddText(*font, labels[static_cast<size_t>(label++) % labels.size()], r, text);
                }
                break;
            case 1:
                ui.AddRoundedRect(r, 12, Color::White(), 2, Color::Black());
                break;
            case 2:
                // The modulo keeps the cast value below IconShape::Count.
                ui.AddIcon(static_cast<IconShape>(i % static_cast<int>(IconShape::Count)), r, Color::White());
                break;
            case 4:
                ui.AddImage(r, fill);
                break;
            default:
                // Each push is matched by a pop in the same case, so the clip does not reach the
                // elements that follow.
                ui.PushClip({0, 200, 540, 400});
                ui.AddRect(r, Color::White());
                ui.PopClip();
            }
        }
    }
};

// A function-local static is built on first use and then kept, so the setup runs once and outside
// the timed loops. Changes to it, such as the age of the smoke, carry over between benchmarks.
Stage& TheStage() {
    static Stage stage;
    return stage;
}

void BM_MeshList2000(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state) {
        // Clearing at the start of a pass, not at its end, leaves the last frame filled after the
        // loop. The counters in the benchmarks below read it there.
        s.frame.Clear();
        s.BuildMeshes();
        benchmark::DoNotOptimize(s.frame.meshes.Items().data());
    }
    state.SetItemsProcessed(state.iterations() * RENDERERS);
}
BENCHMARK(BM_MeshList2000);

void BM_Ui200(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state) {
        s.frame.Clear();
        s.BuildUi();
        benchmark::DoNotOptimize(s.frame.ui.Vertices().data());
    }
    state.SetItemsProcessed(state.iterations() * UI_ELEMENTS);
    state.counters["quads"] = static_cast<double>(s.frame.ui.QuadCount());
}
BENCHMARK(BM_Ui200);

// The whole frame: meshes, UI, a smoke plume and a rope, handed to the null renderer.
void BM_StageFrame(benchmark::State& state) {
    Stage& s = TheStage();
    for (auto _ : state) {
        s.frame.Clear();
        s.BuildMeshes();
        // The plume moves on before it is appended, so the frame shows its current state. It
        // appends to the list that BuildMeshes has already filled, which is why Clear must come
        // first.
        s.smoke.Update(1.0f / 60.0f);
        s.smoke.AppendTo(s.frame.world, s.frame.meshes, s.frame.camera);
        s.rope.AppendTo(s.frame.world, s.frame.camera);
        s.BuildUi();
        s.renderer.Render(s.frame);
    }
    state.counters["meshes"] = static_cast<double>(s.frame.meshes.Size());
    // Adds the world batch, which the smoke and rope are given, to the UI batch.
    state.counters["quads"] = static_cast<double>(s.frame.world.QuadCount() + s.frame.ui.QuadCount());
}
BENCHMARK(BM_StageFrame);

} // namespace
