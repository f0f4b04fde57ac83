/*
 * Walks a tree of elements and joins the shapes in it into one mesh. Each element derives its own
 * Style from its parent's, containers pass theirs on to their children, and whatever is no
 * container is built as a shape, painted, placed and added to the mesh. The Style travels by
 * value, so siblings can't affect each other through it. They do share one random source, which
 * makes the result depend on the order of reading: one more draw anywhere changes what follows, up
 * to the next `seed`.
 */
#include "engine/render/shapes/ShapeReader.h"

#include <map>

#include "engine/core/RandomSource.h"
#include "engine/render/shapes/MeshBuilder.h"
#include "engine/render/shapes/ShapeKinds.h"
#include "engine/scene/Resources.h"

namespace {

constexpr float kLeastBlend = 1e-4f;
// Repeats inside repeats multiply, so the limit on copies alone would not bound the size of a
// mesh.
constexpr size_t kMostVertices = 2'000'000;
constexpr int kMostCopies = 1000;

// What an element hands down to all that is inside it.
struct Style {
    Mat4 matrix{1};
    Color color;
    float cloth = 0, glow = 0, gloss = 0, outline = 1, detail = 1, blend = 0.06f;
    bool twoSided = false, faceted = false;
    // Set when an odd number of mirrors lies around the element, as a mirror within a mirror
    // cancels out.
    bool mirrored = false;
    std::vector<std::string> bones;
    size_t copy = 0;  // which of the nearest repeat's copies this is
};

uint8_t ToByte(float share) {
    // Clamped before the conversion, so a share above 1 stays at 255 and does not wrap round; 0.2
    // gives 51.
    return static_cast<uint8_t>(RoundToInt(Clamp01(share) * 255));
}

std::string OtherSide(std::string bone) {
    for (const auto& [side, other] : {std::pair<std::string_view, const char*>{"Left", "Right"}, {"Right", "Left"}}) {
        // Returns after the first replacement, or the second pair would turn the name back again.
        // LeftHand becomes RightHand, and a name with neither word stays as it is.
        if (const size_t at = bone.find(side); at != std::string::npos) return bone.replace(at, side.size(), other);
    }
    return bone;
}

// Gives every triangle corners of its own, with the normal of its plane.
Surface Faceted(const Surface& smooth) {
    // The result has no sheets, only plain triangles, so the mesh builder cannot thin it out for
    // the coarser levels.
    Surface flat;
    const std::vector<uint32_t> indices = smooth.AllTriangles();
    for (size_t i = 0; i < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const Vec3 square =
            glm::cross(smooth.positions[b] - smooth.positions[a], smooth.positions[c] - smooth.positions[a]);
        // Positive when the corners wind so that the cross product agrees with the smooth normals.
        // Dividing by it turns the normal outward, and normalizing removes the size: a product of
        // (0, 0, -2) with normals adding up to (0, 0, 3) gives -6, and so a normal along +z.
        const float outward = glm::dot(square, smooth.normals[a] + smooth.normals[b] + smooth.normals[c]);
        // Triangles without area, as at the poles of a sphere, end here; they have no plane and
        // would divide by zero.
        if (outward == 0) continue;
        const Vec3 normal = glm::normalize(square / outward);
        flat.Append(
            {{smooth.positions[a], smooth.positions[b], smooth.positions[c]}, {normal, normal, normal}, {}, {0, 1, 2}});
    }
    return flat;
}

// The colour of each point: the style's, running into the shape's `fade` colour along one of its own axes.
std::vector<Color> Paint(const Element& element, const Surface& surface, Color color) {
    std::vector<Color> colors(surface.positions.size(), color);
    // The search for the least and most below needs at least one point.
    if (!element.Has("fade") || colors.empty()) return colors;
    const Color fade = element.Get<Color>("fade");
    const int axis = element.GetChoice("fadeAxis", {"x", "y", "z"}, 1);
    const auto [least, most] = std::ranges::minmax(surface.positions, {}, [&](Vec3 point) { return point[axis]; });
    const Vec2 range = element.Get("fadeRange", Vec2(least[axis], most[axis]));
    // A shape that is flat along the axis has no length to fade over, and the share would divide
    // by zero.
    if (range.x == range.y) return colors;
    for (size_t i = 0; i < colors.size(); ++i) {
        // For a shape from -1 to 1, a point at 0 gets the share 0.5. A range given from high to
        // low runs the fade the other way.
        colors[i] = Lerp(color, fade, (surface.positions[i][axis] - range.x) / (range.y - range.x));
    }
    return colors;
}

class Reader {
public:
    void ReadChildren(const Element& parent, const Style& style) {
        for (const Element& child : parent.children()) {
            Read(child, style);
            // The second reading mirrors the outer style, so the copy is reflected across the
            // parent's x = 0 plane, not the child's own. It draws fresh random numbers, so a
            // jittered pair differs unless the child has a `seed`, which restarts the source for
            // both.
            if (child.Get("mirror", false)) Read(child, Mirrored(style));
        }
    }

    MeshPtr Finish() { return _mesh.Finish(); }

private:
    static Style Mirrored(Style style) {
        // Negating the first column flips x before the rest of the matrix applies. This reverses
        // the winding of triangles, which the mesh builder settles by the normals. Bones already
        // inherited are renamed here, those named further in by StyleOf.
        style.matrix[0] = -style.matrix[0];
        style.mirrored = !style.mirrored;
        for (std::string& bone : style.bones) bone = OtherSide(bone);
        return style;
    }

    void Read(const Element& element, const Style& outer) {
        const size_t piecesBefore = _mesh.pieceCount();
        const Style style = StyleOf(element, outer);
        if (element.name() == "Group") {
            ReadChildren(element, style);
        } else if (element.name() == "Grid") {
            ReadGrid(element, style);
        } else if (element.name() == "Ring") {
            ReadRing(element, style);
        } else if (element.name() == "Use") {
            ReadUse(element, style);
        } else {
            ReadShape(element, style);
        }
        // What chance leaves out is still read, so that a mistake in it always shows.
        if (element.Has("chance") && _random.Between(0, 1) > element.Get<float>("chance")) {
            _mesh.KeepFirst(piecesBefore);
        }
    }

    Style StyleOf(const Element& element, Style style) {
        // Must precede the first draw of the element, so that its own jitter follows the seed too.
        if (element.Has("seed")) _random = RandomSource(element.Get<int>("seed"));
        // The jitters are drawn in separate statements to fix their order; as arguments of a
        // single call they could be drawn in any order.
        const Vec3 position = element.Get("position", kZero) + Jitter(element, "jitter");
        const Vec3 rotation = element.Get("rotation", kZero) + Jitter(element, "jitterRotation");
        // Three numbers are drawn but only the first is used, which keeps the scale's proportions.
        // A jitter of 0.2 gives factors from 0.8 to 1.2.
        const Vec3 scale = element.Get("scale", kOne) * (1 + Jitter(element, "jitterScale").x);
        style.matrix *= Compose(position, FromEuler(rotation), scale);

        // Later sources win: a palette overrides the plain colour, and stripes override both.
        style.color = element.Get("color", style.color);
        if (const auto palette = element.Get("palette", std::vector<Color>()); !palette.empty()) {
            style.color = palette[_random.Next() % palette.size()];
        }
        if (const auto stripes = element.Get("stripes", std::vector<Color>()); !stripes.empty()) {
            // With three stripes, copy 4 takes stripe 1. The copy number is inherited, so stripes
            // also work on elements deep inside a repeat.
            style.color = stripes[style.copy % stripes.size()];
        }
        style.cloth = element.Get("cloth", style.cloth > 0) ? 1 : 0;
        style.glow = element.Get("glow", style.glow);
        style.gloss = element.Get("gloss", style.gloss);
        style.outline = element.Get("outline", style.outline);
        // Detail multiplies on the way down where its neighbours replace: 0.5 inside 0.5 gives
        // 0.25.
        style.detail *= element.Get("detail", 1.0f);
        style.twoSided = element.Get("twoSided", style.twoSided);
        style.faceted = element.Get("faceted", style.faceted);
        style.blend = std::max(element.Get("blend", style.blend), kLeastBlend);
        if (element.Has("bone")) {
            // Held in a local because the words are views into it. The chain replaces the
            // inherited one, and files name the bones of the unmirrored side.
            const std::string chain = element.Get("bone");
            style.bones.clear();
            for (const std::string_view word : Words(chain)) {
                style.bones.push_back(style.mirrored ? OtherSide(std::string(word)) : std::string(word));
            }
        }
        return style;
    }

    Vec3 Jitter(const Element& element, std::string_view attribute) {
        // An absent attribute draws nothing, so adding one shifts the random numbers of all that
        // follows.
        if (!element.Has(attribute)) return kZero;
        Vec3 offset = element.Get<Vec3>(attribute);
        for (int axis = 0; axis < 3; ++axis) offset[axis] *= _random.Between(-1, 1);
        return offset;
    }

    static int CountOf(const Element& element) {
        const int count = element.Get<int>("count");
        if (count < 1 || count > kMostCopies) element.Fail("count: out of range");
        return count;
    }

    void ReadCopy(const Element& element, Style style, int copy, const Mat4& place) {
        // The place comes after the repeat's own transform, so steps and radii are measured in the
        // repeat's own axes.
        style.matrix *= place;
        style.copy = static_cast<size_t>(copy);
        ReadChildren(element, style);
    }

    void ReadGrid(const Element& element, const Style& style) {
        const int count = CountOf(element), rows = std::clamp(element.Get("rows", 1), 1, kMostCopies);
        const Vec3 step = element.Get<Vec3>("step"), rowStep = element.Get("rowStep", kZero);
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i < count; ++i) {
                // Copies are centred on the origin along `step`: four of them stand at -1.5, -0.5,
                // 0.5 and 1.5 steps. Rows are not centred; they start at 0 and run one way.
                const Vec3 position = step * (static_cast<float>(2 * i + 1 - count) / 2) + rowStep * Vec3(row);
                // Numbering by row + i shifts the stripes by one in each row, so two colours make
                // a chequerboard.
                ReadCopy(element, style, row + i, Compose(position, kNoRotation, kOne));
            }
        }
    }

    void ReadRing(const Element& element, const Style& style) {
        const int count = CountOf(element);
        const Vec2 arc = element.Get("arc", Vec2(0, 360));
        const float radius = element.Get("radius", 0.0f);
        // On a full circle the last copy must not land on the first: four copies stand at 0, 90,
        // 180 and 270 degrees. On an arc from 0 to 90 they reach both ends, at 0, 30, 60 and 90. A
        // single copy still needs one gap to divide by.
        const int gaps = std::abs(arc.y - arc.x) >= 360 ? count : std::max(count - 1, 1);
        for (int i = 0; i < count; ++i) {
            const Quat turn = AroundAxis(Lerp(arc.x, arc.y, static_cast<float>(i) / static_cast<float>(gaps)), kUp);
            ReadCopy(element, style, i, Compose(turn * kForward * radius, turn, kOne));
        }
    }

    void ReadUse(const Element& element, const Style& style) {
        const std::string path = element.Get("mesh");
        // Holds just the files being read at this moment, so using one mesh twice side by side is
        // allowed.
        if (std::ranges::count(_openFiles, path) > 0) element.Fail("the mesh contains itself");
        auto file = _files.find(path);
        if (file == _files.end()) {
            // Each file is parsed once. Nested uses may add to the map during the reading below,
            // which leaves this entry in place, since a std::map does not move its elements.
            file = _files.emplace(path, element.Attempt("mesh", [&] { return Resources::ReadXml(path); })).first;
        }
        _openFiles.push_back(path);
        ReadChildren(file->second, style);
        _openFiles.pop_back();
        file->second.RejectUnread();
    }

    void ReadShape(const Element& element, const Style& style) {
        std::optional<Surface> surface = ReadSurface(element, style.detail, style.bones.size() > 1);
        if (!surface) element.Fail("there is no shape \"" + element.name() + "\"");
        // Faceting changes the number of points, so it precedes painting; painting measures along
        // the shape's own axes, so it precedes the transform.
        if (style.faceted) surface = Faceted(*surface);
        const std::vector<Color> colors = Paint(element, *surface, style.color);
        surface->Transform(style.matrix);
        Add(*surface, colors, style);
        if (style.twoSided) {
            // Reversed normals are enough to make the inside, because the mesh builder winds each
            // triangle to suit them. The inside gets no outline of its own.
            for (Vec3& normal : surface->normals) normal = -normal;
            Style inside = style;
            inside.outline = 0;
            Add(*surface, colors, inside);
        }
        if (_mesh.vertexCount() > kMostVertices) element.Fail("the mesh is too large");
    }

    void Add(const Surface& surface, const std::vector<Color>& colors, const Style& style) {
        // One vertex is reused for the whole surface, as these four bytes come from the style and
        // only place, normal and colour change.
        MeshVertex vertex{.cloth = ToByte(style.cloth),
                          .glow = ToByte(style.glow),
                          .gloss = ToByte(style.gloss),
                          .outline = ToByte(style.outline)};
        MeshBuilder::Piece piece{{}, surface.sheets, surface.indices, style.bones, style.blend};
        piece.vertices.reserve(colors.size());
        for (size_t i = 0; i < colors.size(); ++i) {
            const auto [r, g, b, a] = colors[i];
            vertex.position = surface.positions[i];
            vertex.normal = surface.normals[i];
            vertex.color = {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
            piece.vertices.push_back(vertex);
        }
        _mesh.Add(std::move(piece));
    }

    MeshBuilder _mesh;
    RandomSource _random;
    std::map<std::string, Element> _files;
    std::vector<std::string> _openFiles;
};

}  // namespace

MeshPtr ReadShapes(const Element& parent) {
    Reader reader;
    reader.ReadChildren(parent, {});
    return reader.Finish();
}

MeshPtr Mesh::Load(const std::string& path) {
    const Element root = Resources::ReadXml(path);
    MeshPtr mesh = ReadShapes(root);
    // Has to wait until the shapes are read, as ReadShapes leaves this check on the root to its
    // caller.
    root.RejectUnread();
    return mesh;
}
