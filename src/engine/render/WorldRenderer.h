// Draws the 3D world from the scene's camera: the models (instanced, one draw per model and
// pass), soft blob shadows under them, and the pictures that face the camera; what stands
// between the camera and a model kept in sight is drawn see-through. A lawn that
// covers the picture (but for where only sky shows) becomes the frame's clear colour, with
// only its markings drawn and the sky beside it drawn flat.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/MeshData.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GroundCover.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RenderPath.h"
#include "engine/render/RenderStats.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class MeshRenderer;
class Scene;

// Where the camera looks from, in the left-handed y-up world (+z forward).
struct CameraView {
    glm::mat4 viewProjection;
    glm::vec3 eye;
    glm::vec3 right;
    glm::vec3 up;
    glm::vec4 background;

    static CameraView Of(const Camera& camera, float aspect);
};

class WorldRenderer {
public:
    struct Instance {
        glm::mat4 model;
        glm::vec4 tint;
    };
    struct Batch {
        std::vector<Instance> opaque;
        std::vector<Instance> mirrored;  // negative scale: the faces wind the other way
        std::vector<Instance> clear;     // see-through, drawn after the shadows, both sides
        std::vector<Instance> marks;     // ground that fills the picture: its markings only
        // A piece of it reaches under the ground standing in for the clear colour: it is drawn
        // cut off at that ground's height, which would have hidden the rest.
        bool cut = false;

        float Top() const;  // the highest placement among its pieces
    };
    // What one frame of the world draws, collected before anything is drawn.
    struct Frame {
        CameraView view;
        // The colour to clear the frame to: the sky, or the lit colour of the ground piece
        // that covers the picture (which then draws only its markings), alpha 1.
        glm::vec4 clear{0.0f, 0.0f, 0.0f, 1.0f};
        // Where that piece leaves the sky to show: flat quads in device coordinates drawn
        // first in the sky's colour, leaving the depth at its cleared far value.
        QuadBatch::QuadList sky;
        float floor = 0.0f;                    // the height batches marked `cut` are cut off at
        std::map<std::string, Batch> batches;  // the visible pieces by model, near ones first
        std::vector<glm::vec4> casters;        // shadow casters as (position, blob radius)
        QuadBatch::QuadList sprites;           // the pictures facing the camera, far ones first
    };

    // Takes models and poses from `assets`, which must outlive the renderer. Along the plain
    // path every piece is drawn, seen or not, and no ground stands in for the clear colour.
    explicit WorldRenderer(const AssetRegistry& assets, RenderPath path = RenderPath::Shortcuts)
        : _assets(assets), _path(path) {}
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    ~WorldRenderer();

    bool Init();
    // The first active, enabled camera of the scene, if any.
    static Camera* ActiveCamera(Scene& scene);
    // Uploads every model and picture the scene's objects name, shown or not, and the pictures
    // it shows later, and compiles the shaders, so none of it is made on a frame the player
    // sees later (nothing without a model or a picture in the scene).
    void Warm(Scene& scene, TextureCache& textures);
    // Models uploaded and shader programs defined here compiled so far.
    long uploads() const { return _uploads; }
    // The world seen through `view`. Models and pictures are uploaded on first use; nothing is
    // drawn.
    Frame Collect(Scene& scene, const CameraView& view, QuadBatch& quads, TextureCache& textures);
    // Draws `frame` onto a picture cleared to `frame.clear`.
    void Draw(const Frame& frame, QuadBatch& quads, RenderStats& stats);

private:
    struct GpuMesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        int vertexCount = 0;
        int baseVertices = 0;    // the ground's own triangles come first, markings after
        glm::vec3 center{0.0f};  // bounding box centre and half size, model units
        glm::vec3 half{0.5f};
        float radius = 1.0f;     // bounding sphere round the centre
        float footprint = 0.5f;  // radius of its shadow at scale 1
        bool flat = false;       // ground tiles cast no shadow
        std::optional<GroundCover> cover;
    };

    const GpuMesh& Mesh(const std::string& name);
    // The visible pieces by model, and the shadow casters as (position, blob radius).
    void Collect(Scene& scene, const CameraView& view, std::map<std::string, Batch>& batches,
                 std::vector<glm::vec4>& casters);
    // Queues one part of a model at `model` when the frustum sees it; whether it did.
    bool AddPart(const std::string& name, const glm::mat4& model, const glm::vec4& tint,
                 const Frustum& frustum, std::map<std::string, Batch>& batches);
    // When a ground piece covers the picture (the highest that can), keeps only its markings,
    // drops what lies wholly under it and sets `frame.clear` to its lit colour; the rest of
    // the picture, where the sky shows, as triangles in device coordinates (none when the
    // piece fills it or none covers).
    std::vector<glm::vec2> CoverGround(Frame& frame);
    // Whether the piece `cover` seen as `sight` may stand in for the clear colour: where the
    // sky shows beside it, no other piece reaches through its face and all that lies under it
    // lies inside it too (else it could show there, or over the face's colour). Where it
    // fills the view, what reaches through is drawn cut off at its face.
    bool MayCover(const std::map<std::string, Batch>& batches, const GroundCover::Sight& sight,
                  const Instance* cover);
    // Points down the middle of each model kept in sight (feet, waist and head).
    std::vector<glm::vec3> KeptInSight(const std::vector<MeshRenderer*>& models);
    // Whether the standing piece `name` at `model` lies across the sight from `eye` to one of
    // the `kept` points.
    bool Hides(const std::string& name, const glm::mat4& model, const glm::vec3& eye,
               const std::vector<glm::vec3>& kept);
    // The world box a piece's bounding box spans at `model`: its centre and half size.
    static std::pair<glm::vec3, glm::vec3> WorldBox(const GpuMesh& mesh, const glm::mat4& model);
    // Draws vertices [first, last) of `mesh` once per instance (last < 0: to the end).
    void DrawInstances(const GpuMesh& mesh, const std::vector<Instance>& instances,
                       RenderStats& stats, int first = 0, int last = -1);
    // The opaque pieces of one model, both windings.
    void DrawBatch(const GpuMesh& mesh, const Batch& batch, RenderStats& stats);
    // The ground pieces of one model, the `layer`th from the top: pushed back in depth by
    // the layers above, their bases behind their markings.
    void DrawGround(const GpuMesh& mesh, const Batch& batch, float layer, RenderStats& stats);
    void DrawShadows(const std::vector<glm::vec4>& shadows, RenderStats& stats);
    // Makes the mesh program for batches cut or not current, lit and fogged for `frame` (the
    // fog starting `fog` away).
    void UseMeshes(const Frame& frame, bool cut, float fog);
    // The device-coordinate `triangles` as flat quads of the colour `sky`.
    static QuadBatch::QuadList SkyQuads(const std::vector<glm::vec2>& triangles,
                                        const glm::vec4& sky, QuadBatch& quads,
                                        TextureCache& textures);
    static QuadBatch::QuadList CollectSprites(Scene& scene, const CameraView& view,
                                              QuadBatch& quads, TextureCache& textures);

    const AssetRegistry& _assets;
    RenderPath _path;
    GlProgram _meshProgram;
    GlProgram _cutMeshProgram;  // the same, leaving out what lies under a height
    GlProgram _shadowProgram;
    unsigned _instanceVbo = 0;
    unsigned _shadowVao = 0;
    unsigned _shadowVbo = 0;
    unsigned _shadowTriangles = 0;  // the blob's corners by index
    unsigned _shadowInstances = 0;
    std::map<std::string, GpuMesh> _meshes;
    long _uploads = 0;
};

}  // namespace engine
