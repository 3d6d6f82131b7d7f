#include "engine/render/WorldRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <glm/gtc/constants.hpp>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/MeshRenderer.h"
#include "engine/core/Scene.h"
#include "engine/core/ScreenLayout.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/core/Time.h"
#include "engine/render/DrawKind.h"
#include "engine/render/Frustum.h"

namespace engine {
namespace {

// Faces are flat, so lighting per vertex equals lighting per pixel and costs far less on
// software rasterisers. Sun plus a sky/ground ambient; faces lit from the side the eye
// sees, so winding never darkens a face.
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iTint;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uSun;
uniform vec4 uFog;
uniform vec3 uShade;
uniform vec3 uSky;
uniform vec3 uSunLight;
out vec4 vColor;
out float vHeight;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vHeight = world.y;
    vec3 n = normalize(mat3(model) * aNormal);
    vec3 toEye = uEye - world.xyz;
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 base = aColor.rgb * mix(vec3(1.0), iTint.rgb, aColor.a);
    float sun = max(dot(n, uSun), 0.0);
    vec3 ambient = mix(uShade, uSky, n.y * 0.5 + 0.5);
    vec3 lit = base * (ambient + uSunLight * sun);
    float fog = clamp((length(toEye) - uFog.w * 0.6) / (uFog.w * 0.4), 0.0, 1.0);
    vColor = vec4(mix(lit, uFog.rgb, fog * 0.8), iTint.a);
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() {
    outColor = vColor;
}
)";

// The blob's corner (x, z on the unit circle) and its darkness there in z.
// What lies under the ground that stands in for the clear colour would show over it.
const char* kCutMeshFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in float vHeight;
uniform float uFloor;
out vec4 outColor;
void main() {
    if (vHeight < uFloor) discard;
    outColor = vColor;
}
)";

const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aCorner;
layout(location = 1) in vec4 iShadow;
uniform mat4 uViewProjection;
out float vAlpha;
void main() {
    vAlpha = aCorner.z;
    vec3 p = vec3(iShadow.x + aCorner.x * iShadow.w, iShadow.y, iShadow.z + aCorner.y * iShadow.w);
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

const char* kShadowFragment = R"(#version 300 es
precision mediump float;
in float vAlpha;
out vec4 outColor;
void main() {
    outColor = vec4(0.0, 0.0, 0.05, vAlpha);
}
)";

constexpr float kShadowLift = 0.015f;  // above the ground's top
constexpr float kShadowDark = 0.32f;   // the blob's opacity at its middle
constexpr float kShadowSolid = 0.4f;   // the radius its fading starts at (it ends at 1)
constexpr int kBlobSides = 16;
constexpr int kBlobRings = 4;  // the fading band, in rings

// The blob as triangles of (x, z, opacity): a solid middle, and rings out to the unit circle
// sampling the smooth fade, interpolated between them, so each pixel is only blended, not
// worked out. Nothing is shaded outside the circle. Indexed, so each corner is placed once.
struct Blob {
    std::vector<glm::vec3> corners;  // the middle, then each ring from the inside out
    std::vector<unsigned short> triangles;
};

Blob BlobMesh() {
    Blob blob;
    blob.corners.emplace_back(0.0f, 0.0f, kShadowDark);
    for (int ring = 0; ring <= kBlobRings; ++ring) {
        const float t = static_cast<float>(ring) / static_cast<float>(kBlobRings);
        const float radius = kShadowSolid + (1.0f - kShadowSolid) * t;
        for (int side = 0; side < kBlobSides; ++side) {
            const float angle = glm::two_pi<float>() * static_cast<float>(side) / kBlobSides;
            blob.corners.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius,
                                      kShadowDark * (1.0f - glm::smoothstep(0.0f, 1.0f, t)));
        }
    }
    const auto at = [](int ring, int side) {
        return static_cast<unsigned short>(1 + ring * kBlobSides + side % kBlobSides);
    };
    for (int side = 0; side < kBlobSides; ++side) {
        blob.triangles.insert(blob.triangles.end(), {0, at(0, side), at(0, side + 1)});
        for (int ring = 0; ring < kBlobRings; ++ring) {
            blob.triangles.insert(blob.triangles.end(),
                                  {at(ring, side), at(ring + 1, side), at(ring + 1, side + 1),
                                   at(ring, side), at(ring + 1, side + 1), at(ring, side + 1)});
        }
    }
    return blob;
}
constexpr int kBlobIndices = kBlobSides * (1 + 2 * kBlobRings) * 3;
constexpr float kFogReach = 120.0f;  // how far off standing models are fogged in full
constexpr float kNoFog = 1e6f;
constexpr float kSeeThrough = 0.3f;  // the opacity of what stands before a model kept in sight
constexpr float kTouch = 1e-4f;      // pieces this close to a height lie on it

// The light the mesh shader applies, so a colour can be lit the same way here: ambient from
// the ground below (shade) to the sky above, plus the sun.
const glm::vec3 kSun = glm::normalize(glm::vec3(0.35f, 1.0f, -0.45f));
// Draw sends these values to the shader as uniforms, so changing one keeps Lit and the shader in
// step. The formula itself is written out in both places and must be changed in both.
constexpr glm::vec3 kShade(0.42f, 0.4f, 0.38f);
constexpr glm::vec3 kSky(0.55f, 0.6f, 0.7f);
constexpr glm::vec3 kSunLight = glm::vec3(1.0f, 0.96f, 0.88f) * 0.62f;

// The unfogged colour the mesh shader gives a face of vertex colour `color` with `normal`
// in the world, tinted `tint`, seen along `toEye` (from the face to the eye).
glm::vec3 Lit(const glm::vec4& color, const glm::vec4& tint, glm::vec3 normal,
              const glm::vec3& toEye) {
    normal = glm::normalize(normal);
    // Same flip as in the shader: the normal is turned towards the eye.
    if (glm::dot(normal, toEye) < 0.0f) {
        normal = -normal;
    }
    // The vertex colour's alpha is the weight of the tint: 0 keeps the vertex colour as it is, 1
    // multiplies it fully by the tint.
    const glm::vec3 base = glm::vec3(color) * glm::mix(glm::vec3(1.0f), glm::vec3(tint), color.a);
    const float sun = std::max(glm::dot(normal, kSun), 0.0f);
    // Maps the normal's height from -1..1 to 0..1, so a face pointing straight up gets kSky and
    // one pointing straight down kShade.
    const glm::vec3 ambient = glm::mix(kShade, kSky, normal.y * 0.5f + 0.5f);
    return base * (ambient + kSunLight * sun);
}

// Blobs of the pieces standing on (or above) the ground at height `ground`: (x, y, z, radius)
// placed on it, smaller and fainter the higher the piece; the ones below it are dropped.
std::vector<glm::vec4> OnGround(const std::vector<glm::vec4>& casters, float ground) {
    std::vector<glm::vec4> shadows;
    for (const glm::vec4& c : casters) {
        const float height = c.y - ground;
        // The margin keeps a piece whose origin is sunk slightly into the ground.
        if (height > -0.2f) {
            // The factor scales the radius: a piece 2 above the ground gets half of it, and from
            // 2.8 upwards it stays at 0.3. The upper limit stops sunken pieces from getting a
            // larger blob.
            const float fade = std::clamp(1.0f - height * 0.25f, 0.3f, 1.0f);
            shadows.emplace_back(c.x, ground + kShadowLift, c.z, c.w * fade);
        }
    }
    return shadows;
}

// The parts that draw a model whose object (or an ancestor) has an enabled animator; the
// whole mesh at rest for any other.
AssetRegistry::PosedParts PoseOf(const MeshRenderer& renderer, const AssetRegistry& assets) {
    const Animator* animator = renderer.gameObject().GetComponentInParent<Animator>();
    if (animator == nullptr || !animator->enabled()) {
        // A single part with an identity offset lets the caller treat resting and animated models
        // alike.
        return {{renderer.mesh, glm::mat4(1.0f)}};
    }
    return assets.PoseOf(renderer.mesh, *animator, Time::time());
}

// Whether the segment from `from` to `to` passes through the box of `center` and `half` size.
bool Crosses(const glm::vec3& from, const glm::vec3& to, const glm::vec3& center,
             const glm::vec3& half) {
    const glm::vec3 way = to - from;
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float lo = center[axis] - half[axis] - from[axis];
        const float hi = center[axis] + half[axis] - from[axis];
        if (std::abs(way[axis]) < 1e-6f) {
            if (lo > 0.0f || hi < 0.0f) {
                return false;
            }
            continue;
        }
        const float a = lo / way[axis];
        const float b = hi / way[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter < leave;
}

// The first enabled camera under `object` in the order the scene lists its components, its
// active objects only; the search ends there rather than walking the whole scene each frame.
Camera* FirstCamera(const GameObject& object) {
    if (!object.activeSelf()) {
        return nullptr;  // nor anything under it
    }
    for (const auto& component : object.components()) {
        auto* camera = dynamic_cast<Camera*>(component.get());
        if (camera != nullptr && camera->enabled()) {
            return camera;
        }
    }
    for (const Transform* child : object.transform().children()) {
        if (Camera* camera = FirstCamera(child->gameObject())) {
            return camera;
        }
    }
    return nullptr;
}

// Leaves out the object's scale, so a scaled camera or parent cannot distort the view.
glm::mat4 CameraPose(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

}  // namespace

CameraView CameraView::Of(const Camera& camera, float aspect) {
    const Transform& t = camera.transform();
    const glm::mat4 view = glm::inverse(CameraPose(t));
    // Left-handed with depth from -1 to 1, the range GL clips to. The limits keep the matrix
    // finite: near is at least 0.01, and far is at least 0.1 beyond the camera's near value.
    const glm::mat4 projection = glm::perspectiveLH_NO(
        glm::radians(ScreenLayout::VerticalFieldOfView(camera.fieldOfView, aspect)),
        std::max(aspect, 0.01f), std::max(camera.nearClip, 0.01f),
        std::max(camera.farClip, camera.nearClip + 0.1f));
    return {projection * view, t.position(), t.right(), t.up(), camera.background};
}

// The height of the highest instance origin, not of its geometry. See-through copies are not
// counted, so a batch holding nothing else gives -1e9 and sorts last among the ground.
float WorldRenderer::Batch::Top() const {
    float top = -1e9f;
    for (const auto* list : {&opaque, &mirrored, &marks}) {
        for (const Instance& instance : *list) {
            top = std::max(top, instance.model[3].y);
        }
    }
    return top;
}

WorldRenderer::~WorldRenderer() {
    for (auto& [name, mesh] : _meshes) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
    glDeleteBuffers(1, &_instanceVbo);
    glDeleteBuffers(1, &_shadowVbo);
    glDeleteBuffers(1, &_shadowTriangles);
    glDeleteBuffers(1, &_shadowInstances);
    glDeleteVertexArrays(1, &_shadowVao);
}

bool WorldRenderer::Init() {
    // Compiled when the first world is drawn: the menu needs neither.
    _meshProgram.Define(kMeshVertex, kMeshFragment, "meshes");
    _cutMeshProgram.Define(kMeshVertex, kCutMeshFragment, "cut meshes");
    _shadowProgram.Define(kShadowVertex, kShadowFragment, "shadows");
    glGenBuffers(1, &_instanceVbo);
    const Blob blob = BlobMesh();
    glGenVertexArrays(1, &_shadowVao);
    glBindVertexArray(_shadowVao);
    glGenBuffers(1, &_shadowVbo);
    glBindBuffer(GL_ARRAY_BUFFER, _shadowVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(blob.corners.size() * sizeof(glm::vec3)),
                 blob.corners.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &_shadowTriangles);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _shadowTriangles);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(blob.triangles.size() * sizeof(unsigned short)),
                 blob.triangles.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &_shadowInstances);
    glBindBuffer(GL_ARRAY_BUFFER, _shadowInstances);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
    return true;
}

Camera* WorldRenderer::ActiveCamera(Scene& scene) {
    for (GameObject* root : scene.Roots()) {
        if (Camera* camera = FirstCamera(*root)) {
            return camera;
        }
    }
    return nullptr;
}

const WorldRenderer::GpuMesh& WorldRenderer::Mesh(const std::string& name) {
    if (auto it = _meshes.find(name); it != _meshes.end()) {
        return it->second;
    }
    // An unknown name is reported by the registry and drawn as a cube. The ground reorders its
    // triangles (its own first, markings after), so it works on a copy.
    ++_uploads;
    MeshData copy = _assets.Mesh(name);
    const MeshData* data = &copy;
    GpuMesh mesh;
    mesh.vertexCount = static_cast<int>(data->vertices.size());
    glm::vec3 lo(1e9f);
    glm::vec3 hi(-1e9f);
    for (const MeshVertex& v : data->vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    mesh.flat = hi.y <= 0.1f;  // ground tiles and the markings on them
    mesh.center = (lo + hi) * 0.5f;
    mesh.half = (hi - lo) * 0.5f;
    mesh.radius = glm::length(hi - lo) * 0.5f;
    if (mesh.flat) {
        mesh.cover = GroundCover::Of(copy);
    }
    mesh.baseVertices = mesh.cover ? mesh.cover->baseVertices : mesh.vertexCount;
    mesh.footprint = std::max(hi.x - lo.x, hi.z - lo.z) * 0.6f;
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data->vertices.size() * sizeof(MeshVertex)),
                 data->vertices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, color)));
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    const auto instanceStride = static_cast<GLsizei>(sizeof(Instance));
    for (int i = 0; i < 5; ++i) {
        const auto offset = static_cast<std::size_t>(i) * sizeof(glm::vec4);
        glEnableVertexAttribArray(static_cast<GLuint>(3 + i));
        glVertexAttribPointer(static_cast<GLuint>(3 + i), 4, GL_FLOAT, GL_FALSE, instanceStride,
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(static_cast<GLuint>(3 + i), 1);
    }
    glBindVertexArray(0);
    return _meshes[name] = mesh;
}

void WorldRenderer::DrawInstances(const GpuMesh& mesh, const std::vector<Instance>& instances,
                                  RenderStats& stats, int first, int last) {
    // A negative end means up to the mesh's last vertex; otherwise the range is first up to, but
    // not including, last.
    last = last < 0 ? mesh.vertexCount : last;
    // The range is empty for a mesh without markings, among others.
    if (instances.empty() || last <= first) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _instanceVbo);
    // Replaces the whole store, so draws already issued keep the instance data they were given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(mesh.vao);
    const auto count = static_cast<GLsizei>(instances.size());
    glDrawArraysInstanced(GL_TRIANGLES, first, last - first, count);
    glBindVertexArray(0);
    // Counts one draw call and its triangles: 36 vertices in 10 copies are 120.
    stats.Add(1, static_cast<long>((last - first) / 3) * count);
}

// Draws everything in a batch except its see-through copies, which Draw leaves until blending is
// on.
void WorldRenderer::DrawBatch(const GpuMesh& mesh, const Batch& batch, RenderStats& stats) {
    glFrontFace(GL_CW);
    DrawInstances(mesh, batch.opaque, stats);
    // Starts behind the ground's own triangles: the clear colour already shows that face, so only
    // the markings remain to be drawn.
    DrawInstances(mesh, batch.marks, stats, mesh.baseVertices);
    // Mirroring reverses the winding, so the front side is swapped; otherwise culling would remove
    // the outer faces and show the inner ones.
    glFrontFace(GL_CCW);
    DrawInstances(mesh, batch.mirrored, stats);
}

void WorldRenderer::DrawGround(const GpuMesh& mesh, const Batch& batch, float layer,
                               RenderStats& stats) {
    // By whole depth steps only: an offset by the slope would outweigh the real gaps
    // between the layers on a finer depth buffer.
    const auto pushBack = [](float steps) { glPolygonOffset(0.0f, steps * 2.0f); };
    glFrontFace(GL_CW);
    pushBack(layer * 2.0f + 1.0f);
    DrawInstances(mesh, batch.opaque, stats, 0, mesh.baseVertices);
    pushBack(layer * 2.0f);
    DrawInstances(mesh, batch.opaque, stats, mesh.baseVertices);
    DrawInstances(mesh, batch.marks, stats, mesh.baseVertices);
    glFrontFace(GL_CCW);
    pushBack(layer * 2.0f + 1.0f);
    DrawInstances(mesh, batch.mirrored, stats, 0, mesh.baseVertices);
    pushBack(layer * 2.0f);
    DrawInstances(mesh, batch.mirrored, stats, mesh.baseVertices);
}

void WorldRenderer::DrawShadows(const std::vector<glm::vec4>& shadows, RenderStats& stats) {
    if (shadows.empty()) {
        return;
    }
    _shadowProgram.Use();
    glBindBuffer(GL_ARRAY_BUFFER, _shadowInstances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadows.size() * sizeof(glm::vec4)),
                 shadows.data(), GL_STREAM_DRAW);
    glBindVertexArray(_shadowVao);
    glDepthMask(GL_FALSE);
    glDrawElementsInstanced(GL_TRIANGLES, kBlobIndices, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(shadows.size()));
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    stats.Add(1, static_cast<long>(shadows.size()) * kBlobIndices / 3);
}

void WorldRenderer::Collect(Scene& scene, const CameraView& view,
                            std::map<std::string, Batch>& batches,
                            std::vector<glm::vec4>& casters) {
    const Frustum frustum(view.viewProjection);
    auto models = scene.FindObjectsOfType<MeshRenderer>();
    std::erase_if(models, [](MeshRenderer* m) { return !m->enabled() || m->mesh.empty(); });
    const std::vector<glm::vec3> kept = KeptInSight(models);
    for (MeshRenderer* renderer : models) {
        const glm::mat4 place = renderer->transform().localToWorldMatrix();
        bool seen = false;
        for (const auto& part : PoseOf(*renderer, _assets)) {
            const glm::mat4 model = place * part.offset;
            const bool before = !renderer->keepInSight && Hides(part.mesh, model, view.eye, kept);
            glm::vec4 tint = renderer->color;
            tint.a = before ? std::min(tint.a, kSeeThrough) : tint.a;
            seen = AddPart(part.mesh, model, tint, frustum, batches) || seen;
        }
        // One shadow for the whole model, where it stands, however its parts move.
        const GpuMesh& whole = Mesh(renderer->mesh);
        if (seen && renderer->castShadow && !whole.flat) {
            const glm::mat3 linear(place);
            const float across = std::max(glm::length(linear[0]), glm::length(linear[2]));
            casters.emplace_back(glm::vec3(place[3]), whole.footprint * across);
        }
    }
}

std::vector<glm::vec3> WorldRenderer::KeptInSight(const std::vector<MeshRenderer*>& models) {
    std::vector<glm::vec3> points;
    for (const MeshRenderer* model : models) {
        if (model->keepInSight) {
            const auto [center, half] =
                WorldBox(Mesh(model->mesh), model->transform().localToWorldMatrix());
            for (const float height : {-0.8f, 0.0f, 0.8f}) {
                points.push_back(center + glm::vec3(0.0f, half.y * height, 0.0f));
            }
        }
    }
    return points;
}

bool WorldRenderer::Hides(const std::string& name, const glm::mat4& model, const glm::vec3& eye,
                          const std::vector<glm::vec3>& kept) {
    if (kept.empty()) {
        return false;
    }
    const GpuMesh& mesh = Mesh(name);
    if (mesh.flat) {
        return false;
    }
    const std::pair<glm::vec3, glm::vec3> box = WorldBox(mesh, model);
    return std::any_of(kept.begin(), kept.end(), [&](const glm::vec3& point) {
        return Crosses(eye, point, box.first, box.second);
    });
}

// Centre and half size of the world-aligned box round the placed mesh. Adding the absolute axes
// covers any rotation: half sizes of 1 turned 45 degrees about y become about 1.41, 1 and 1.41.
std::pair<glm::vec3, glm::vec3> WorldRenderer::WorldBox(const GpuMesh& mesh,
                                                        const glm::mat4& model) {
    const glm::vec3 center(model * glm::vec4(mesh.center, 1.0f));
    const glm::mat3 linear(model);
    const glm::vec3 half = glm::abs(linear[0]) * mesh.half.x + glm::abs(linear[1]) * mesh.half.y +
                           glm::abs(linear[2]) * mesh.half.z;
    return {center, half};
}

std::vector<glm::vec2> WorldRenderer::CoverGround(Frame& frame) {
    // Candidates highest first: the first that may cover hides every other under it.
    // Mirrored copies are left out: their markings would need the other winding.
    struct Found {
        Batch* batch;
        const GpuMesh* mesh;
        std::size_t index;
        GroundCover::Sight sight;
    };
    std::vector<Found> found;
    for (auto& [name, batch] : frame.batches) {
        const GpuMesh& mesh = Mesh(name);
        for (std::size_t i = 0; mesh.cover && i < batch.opaque.size(); ++i) {
            auto sight = mesh.cover->Covers(batch.opaque[i].model, frame.view.viewProjection,
                                            frame.view.eye);
            if (sight) {
                found.push_back({&batch, &mesh, i, std::move(*sight)});
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.sight.height > b.sight.height;
    });
    const auto chosen = std::find_if(found.begin(), found.end(), [&](const Found& f) {
        return MayCover(frame.batches, f.sight, &f.batch->opaque[f.index]);
    });
    if (chosen == found.end()) {
        return {};
    }
    std::vector<Instance>& pieces = chosen->batch->opaque;
    const Instance cover = pieces[chosen->index];
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(chosen->index));
    // What lies under it is hidden by it: dropped, and the cover keeps only its markings.
    // What reaches through it is cut off at it.
    const float height = chosen->sight.height;
    frame.floor = height;
    for (auto& [name, batch] : frame.batches) {
        const GpuMesh& mesh = Mesh(name);
        bool cut = false;
        for (auto* list : {&batch.opaque, &batch.mirrored, &batch.clear}) {
            std::erase_if(*list, [&](const Instance& piece) {
                const auto [center, half] = WorldBox(mesh, piece.model);
                const bool under = center.y + half.y <= height + kTouch;
                cut = cut || (!under && center.y - half.y < height - kTouch);
                return under;
            });
        }
        batch.cut = cut;
    }
    chosen->batch->marks.push_back(cover);
    const glm::vec3 toEye = frame.view.eye - glm::vec3(cover.model[3]);
    const glm::vec3 up = glm::mat3(cover.model) * glm::vec3(0.0f, 1.0f, 0.0f);
    frame.clear = glm::vec4(Lit(chosen->mesh->cover->color, cover.tint, up, toEye), 1.0f);
    return std::move(chosen->sight.sky);
}

bool WorldRenderer::MayCover(const std::map<std::string, Batch>& batches,
                             const GroundCover::Sight& sight, const Instance* cover) {
    const float height = sight.height;
    for (const auto& [name, batch] : batches) {
        const GpuMesh& mesh = Mesh(name);
        for (const auto* list : {&batch.opaque, &batch.mirrored, &batch.clear}) {
            for (const Instance& piece : *list) {
                const auto [center, half] = WorldBox(mesh, piece.model);
                if (&piece == cover) {
                    continue;
                }
                if (center.y - half.y >= height - kTouch) {
                    continue;  // above it
                }
                const glm::vec2 lo = glm::vec2(center.x, center.z) - glm::vec2(half.x, half.z);
                const glm::vec2 hi = glm::vec2(center.x, center.z) + glm::vec2(half.x, half.z);
                const bool inside = sight.Over(lo) && sight.Over(hi) && sight.Over({lo.x, hi.y}) &&
                                    sight.Over({hi.x, lo.y});
                // Beside the sky, what reaches through the face is left to the drawn face to
                // cut off; where the face fills the view it is cut off at the face's height.
                const bool through = center.y + half.y > height + kTouch;
                if (!sight.sky.empty() && (through || !inside)) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool WorldRenderer::AddPart(const std::string& name, const glm::mat4& model, const glm::vec4& tint,
                            const Frustum& frustum, std::map<std::string, Batch>& batches) {
    const GpuMesh& mesh = Mesh(name);
    const glm::mat3 linear(model);
    const float scale =
        std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    if (_path == RenderPath::Shortcuts &&
        !frustum.Sees(glm::vec3(model * glm::vec4(mesh.center, 1.0f)), mesh.radius * scale)) {
        return false;
    }
    Batch& batch = batches[name];
    auto& list = tint.a < 0.999f                ? batch.clear
                 : glm::determinant(linear) < 0 ? batch.mirrored
                                                : batch.opaque;
    list.push_back({model, tint});
    return true;
}

WorldRenderer::Frame WorldRenderer::Collect(Scene& scene, const CameraView& view, QuadBatch& quads,
                                            TextureCache& textures) {
    Frame frame;
    frame.view = view;
    Collect(scene, view, frame.batches, frame.casters);
    frame.clear = glm::vec4(glm::vec3(view.background), 1.0f);
    if (_path == RenderPath::Shortcuts) {
        frame.sky = SkyQuads(CoverGround(frame), view.background, quads, textures);
    }
    // Near ones first: what they hide fails the depth test before it is shaded.
    auto nearFirst = [&](const Instance& a, const Instance& b) {
        return glm::distance(glm::vec3(a.model[3]), view.eye) <
               glm::distance(glm::vec3(b.model[3]), view.eye);
    };
    for (auto& [name, batch] : frame.batches) {
        std::sort(batch.opaque.begin(), batch.opaque.end(), nearFirst);
    }
    frame.sprites = CollectSprites(scene, view, quads, textures);
    return frame;
}

void WorldRenderer::Warm(Scene& scene, TextureCache& textures) {
    const auto models = scene.FindObjectsOfType<MeshRenderer>(true);
    const auto sprites = scene.FindObjectsOfType<SpriteRenderer>(true);
    if (models.empty() && sprites.empty() && scene.laterPictures().empty()) {
        return;  // no world to draw: its shaders wait
    }
    _meshProgram.Use();
    _cutMeshProgram.Use();
    _shadowProgram.Use();
    for (const MeshRenderer* renderer : models) {
        if (renderer->mesh.empty()) {
            continue;
        }
        Mesh(renderer->mesh);
        // An animated model is drawn in parts, each its own model.
        if (const auto* animator = renderer->gameObject().GetComponentInParent<Animator>()) {
            for (const auto& part : _assets.PoseOf(renderer->mesh, *animator, 0.0f)) {
                Mesh(part.mesh);
            }
        }
    }
    for (const SpriteRenderer* sprite : sprites) {
        if (!sprite->sprite.empty()) {
            textures.Sprite(sprite->sprite, true);
        }
    }
    for (const std::string& picture : scene.laterPictures()) {
        textures.Sprite(picture, true);
    }
}

void WorldRenderer::UseMeshes(const Frame& frame, bool cut, float fog) {
    GlProgram& program = cut ? _cutMeshProgram : _meshProgram;
    program.Use();
    program.Set("uViewProjection", frame.view.viewProjection);
    program.Set("uEye", frame.view.eye);
    program.Set("uSun", kSun);
    program.Set("uShade", kShade);
    program.Set("uSky", kSky);
    program.Set("uSunLight", kSunLight);
    program.Set("uFog", glm::vec4(glm::vec3(frame.view.background), fog));
    if (cut) {
        program.Set("uFloor", frame.floor);
    }
}

void WorldRenderer::Draw(const Frame& frame, QuadBatch& quads, RenderStats& stats) {
    const CameraView& view = frame.view;
    const auto& batches = frame.batches;
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);  // the sky keeps the cleared far depth
    quads.Draw(frame.sky, stats);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // Models wind their outer faces clockwise as seen through the left-handed projection.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    MarkDrawKind(DrawKind::ColourDepth);
    // Standing models first and the ground after them, so the depth test rejects the ground
    // hidden behind buildings before it is shaded. Fog is taken per vertex, so the ground
    // (roads and lawns whose corners lie far away) goes without: it would grey whole pieces.
    // The ground goes top layer first (roads before the kerbs, pavements and lawn they cover).
    struct Piece {
        const GpuMesh* mesh;
        const Batch* batch;
        float top;
    };
    std::vector<Piece> standing;
    std::vector<Piece> ground;
    for (const auto& [name, batch] : batches) {
        const GpuMesh& mesh = Mesh(name);
        (mesh.flat ? ground : standing).push_back({&mesh, &batch, batch.Top()});
    }
    std::stable_sort(ground.begin(), ground.end(),
                     [](const Piece& a, const Piece& b) { return a.top > b.top; });
    // Those cut off at the ground go last: their program shades without rejecting early.
    std::stable_partition(standing.begin(), standing.end(),
                          [](const Piece& piece) { return !piece.batch->cut; });
    std::optional<bool> cut;
    for (const Piece& piece : standing) {
        if (cut != piece.batch->cut) {
            cut = piece.batch->cut;
            UseMeshes(frame, *cut, kFogReach);
        }
        DrawBatch(*piece.mesh, *piece.batch, stats);
    }
    UseMeshes(frame, false, kNoFog);
    // The layers of ground lie a hair apart, closer than a 16-bit depth buffer (all a browser
    // promises) tells apart at a distance: each lower layer, and each piece's base under its
    // markings, is pushed back by depth steps, so the order holds on any depth buffer.
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (std::size_t layer = 0; layer < ground.size(); ++layer) {
        DrawGround(*ground[layer].mesh, *ground[layer].batch, static_cast<float>(layer), stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    MarkDrawKind(DrawKind::FlatBlend);
    _shadowProgram.Use();
    _shadowProgram.Set("uViewProjection", view.viewProjection);
    // Shadows lie on the top ground layer in view (the plane y = 0 when there is no ground).
    DrawShadows(OnGround(frame.casters, ground.empty() ? 0.0f : ground.front().top), stats);
    // See-through pieces as the ground: unfogged.
    for (const bool cutOff : {false, true}) {
        UseMeshes(frame, cutOff, kNoFog);
        for (const auto& [name, batch] : batches) {
            if (batch.cut == cutOff) {
                DrawInstances(Mesh(name), batch.clear, stats);
            }
        }
    }
    if (!frame.sprites.runs.empty()) {
        glDepthMask(GL_FALSE);
        quads.Draw(frame.sprites, stats);
        glDepthMask(GL_TRUE);
    }
}

// Paints the background where the covering ground leaves sky. An empty list means there is nothing
// to paint: either the clear colour is already the background, or the cover left no sky.
QuadBatch::QuadList WorldRenderer::SkyQuads(const std::vector<glm::vec2>& triangles,
                                            const glm::vec4& sky, QuadBatch& quads,
                                            TextureCache& textures) {
    if (triangles.empty()) {
        return {};
    }
    // The identity matrix passes the points through unchanged, so they must already be in
    // normalized device coordinates.
    quads.Begin(glm::mat4(1.0f));
    // Takes whole triangles only: 7 points give two, and the last point is ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        // A triangle is a quad whose last two corners meet.
        const glm::vec3 c = glm::vec3(triangles[i + 2], 0.0f);
        const glm::vec3 corners[4] = {glm::vec3(triangles[i], 0.0f),
                                      glm::vec3(triangles[i + 1], 0.0f), c, c};
        quads.Add(textures.white(), corners, {0, 0, 1, 1}, glm::vec4(glm::vec3(sky), 1.0f));
    }
    return quads.End();
}

// Builds camera-facing pictures: each lies in the plane of the view's right and up axes, so the
// object's own rotation has no effect.
QuadBatch::QuadList WorldRenderer::CollectSprites(Scene& scene, const CameraView& view,
                                                  QuadBatch& quads, TextureCache& textures) {
    auto sprites = scene.FindObjectsOfType<SpriteRenderer>();
    std::erase_if(sprites, [](SpriteRenderer* s) { return !s->enabled() || s->sprite.empty(); });
    if (sprites.empty()) {
        return {};
    }
    // Far ones first, so nearer pictures blend over them.
    auto distance = [&](SpriteRenderer* s) {
        return glm::length(s->transform().position() - view.eye);
    };
    // Sprites at equal distance keep the scene's order, so they do not swap places between frames.
    std::stable_sort(sprites.begin(), sprites.end(), [&](SpriteRenderer* a, SpriteRenderer* b) {
        return distance(a) > distance(b);
    });
    quads.Begin(view.viewProjection);
    for (SpriteRenderer* s : sprites) {
        const Transform& t = s->transform();
        const glm::vec3 scale = t.lossyScale();
        const glm::vec3 c = t.position();
        // Half the width along the view's right. The absolute value stops a negative scale from
        // mirroring the picture: size 2 at scale -1.5 still gives 1.5.
        const glm::vec3 r = view.right * (s->size.x * std::abs(scale.x) * 0.5f);
        const glm::vec3 u = view.up * (s->size.y * std::abs(scale.y) * 0.5f);
        // Clockwise on the screen from the top left.
        const glm::vec3 corners[4] = {c - r + u, c + r + u, c + r - u, c - r - u};
        // Mirroring is done by swapping the left and right texture coordinates, which leaves the
        // corners alone.
        const glm::vec4 uv = s->flipX ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1);
        // Seen from any distance, pictures in the world keep their smaller copies.
        quads.Add(textures.Sprite(s->sprite, true), corners, uv, s->color);
    }
    return quads.End();
}

}  // namespace engine
