#include "engine/render/shapes/MeshBuilder.h"

#include <limits>

namespace {

using Piece = MeshBuilder::Piece;

// How far each level may stray, in the mesh's units. The coarsest is for after-images and what stands far away.
constexpr std::array kLevelErrors{0.0f, 0.003f, 0.006f, 0.012f, 0.024f, 0.048f};
constexpr float kSamePointSquared = 1e-10f;
constexpr float kIndispensable = std::numeric_limits<float>::max();
// A wrong normal or colour counts as an error of place: by this share of the width over which it is wrong.
constexpr float kShadingWeight = 0.15f;
constexpr int kHalvingsOfALoop = 2;    // so that the thinnest string still has four sides
constexpr float kLeastSaving = 0.12f;  // for a level to be worth its memory

float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}

Vec3 ColorOf(const MeshVertex& vertex) {
    return Vec3(vertex.color[0], vertex.color[1], vertex.color[2]) * (1.0f / 255);
}

// The square of the error made by going straight from one vertex to another, past a third.
float SquaredMiss(const MeshVertex& from, const MeshVertex& to, const MeshVertex& passed) {
    const Vec3 run = to.position - from.position, offset = passed.position - from.position;
    const float length = SquaredLength(run);
    if (length < kSamePointSquared) return SquaredLength(offset);
    const float t = Clamp01(glm::dot(offset, run) / length);
    float shading = SquaredLength(glm::mix(from.normal, to.normal, t) - passed.normal);
    if (from.color != passed.color || to.color != passed.color) {
        shading += SquaredLength(glm::mix(ColorOf(from), ColorOf(to), t) - ColorOf(passed));
    }
    return std::max(SquaredLength(offset - run * t), shading * length * kShadingWeight * kShadingWeight);
}

// The columns of a sheet, or its rows, each with the error at which it may be left out.
class Lines {
public:
    Lines(const MeshVertex* first, uint32_t count, uint32_t spacing, uint32_t length, uint32_t step, bool keepAll)
        : _first(first), _spacing(spacing), _length(length), _step(step), _worth(count, kIndispensable) {
        if (keepAll || count < 3) return;
        const uint32_t middle = length / 2;
        const bool isLoop = SquaredLength(At(0, middle).position - At(count - 1, middle).position) < kSamePointSquared;
        Rank(0, count - 1, kIndispensable, isLoop ? kHalvingsOfALoop : 0);
    }

    std::vector<uint32_t> KeptAt(float error) const {
        std::vector<uint32_t> kept;
        kept.reserve(_worth.size());
        for (uint32_t line = 0; line < _worth.size(); ++line) {
            if (_worth[line] >= error) kept.push_back(line);
        }
        return kept;
    }

private:
    const MeshVertex& At(uint32_t line, uint32_t along) const { return _first[line * _spacing + along * _step]; }

    // The line that a straight span would miss most divides it, and those to each side are worth no more than it.
    void Rank(uint32_t from, uint32_t to, float most, int halvingsKept) {
        if (to - from < 2) return;
        uint32_t divider = from + 1;
        float worst = 0;
        for (uint32_t line = from + 1; line < to; ++line) {
            for (uint32_t along = 0; along < _length; ++along) {
                const float miss = SquaredMiss(At(from, along), At(to, along), At(line, along));
                if (miss <= worst) continue;
                worst = miss;
                divider = line;
            }
        }
        _worth[divider] = halvingsKept > 0 ? most : std::min(std::sqrt(worst), most);
        Rank(from, divider, _worth[divider], halvingsKept - 1);
        Rank(divider, to, _worth[divider], halvingsKept - 1);
    }

    const MeshVertex* _first;
    uint32_t _spacing, _length, _step;
    std::vector<float> _worth;
};

// The indices of one level while it is put together.
struct Draft {
    std::vector<uint32_t> outlined, plain;

    size_t size() const { return outlined.size() + plain.size(); }

    // Turns the triangles outward, and drops those without area, as at the poles of a sphere.
    void Add(const Piece& piece, uint32_t firstVertex, const std::vector<uint32_t>& triangles) {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const uint32_t* corner = &triangles[i];
            const MeshVertex &a = piece.vertices[corner[0]], &b = piece.vertices[corner[1]];
            const MeshVertex& c = piece.vertices[corner[2]];
            const Vec3 ab = b.position - a.position, ac = c.position - a.position;
            if (std::min({SquaredLength(ab), SquaredLength(ac), SquaredLength(ac - ab)}) < kSamePointSquared) continue;
            const bool outward = glm::dot(glm::cross(ab, ac), a.normal + b.normal + c.normal) > 0;
            for (const int which : {0, outward ? 1 : 2, outward ? 2 : 1}) {
                (a.outline > 0 ? outlined : plain).push_back(firstVertex + corner[which]);
            }
        }
    }
};

using Drafts = std::array<Draft, kLevelErrors.size()>;

void AddToAll(Drafts& drafts, const Piece& piece, uint32_t firstVertex) {
    const bool bends = piece.bones.size() > 1;  // between its rows, however straight it is at rest
    for (const Sheet& sheet : piece.sheets) {
        const MeshVertex* first = piece.vertices.data() + sheet.first;
        const Lines columns(first, sheet.columns, 1, sheet.rows, sheet.columns, false);
        const Lines rows(first, sheet.rows, sheet.columns, sheet.columns, 1, bends);
        for (size_t level = 0; level < drafts.size(); ++level) {
            const float error = kLevelErrors[level];
            drafts[level].Add(piece, firstVertex, sheet.Triangles(columns.KeptAt(error), rows.KeptAt(error)));
        }
    }
    for (Draft& draft : drafts) draft.Add(piece, firstVertex, piece.indices);
}

}  // namespace

void MeshBuilder::Add(Piece piece) {
    _vertexCount += piece.vertices.size();
    _pieces.push_back(std::move(piece));
}

void MeshBuilder::KeepFirst(size_t pieces) {
    for (; _pieces.size() > pieces; _pieces.pop_back()) _vertexCount -= _pieces.back().vertices.size();
}

MeshPtr MeshBuilder::Finish() const {
    const auto sizeOf = [](const auto& list) { return static_cast<uint32_t>(list.size()); };
    std::vector<MeshVertex> vertices;
    vertices.reserve(_vertexCount);
    std::vector<BoneSpan> spans;
    Drafts drafts;
    for (const Piece& piece : _pieces) {
        if (!piece.bones.empty()) spans.push_back({sizeOf(vertices), sizeOf(piece.vertices), piece.bones, piece.blend});
        AddToAll(drafts, piece, sizeOf(vertices));
        vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
    }

    std::vector<uint32_t> indices;
    std::vector<Mesh::Level> levels;
    for (size_t level = 0; level < drafts.size(); ++level) {
        const Draft& draft = drafts[level];
        if (level > 0 && draft.size() > (1 - kLeastSaving) * levels.back().count) continue;
        levels.push_back({kLevelErrors[level], sizeOf(indices), sizeOf(draft), sizeOf(draft.outlined)});
        indices.insert(indices.end(), draft.outlined.begin(), draft.outlined.end());
        indices.insert(indices.end(), draft.plain.begin(), draft.plain.end());
    }
    indices.shrink_to_fit();
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices), std::move(levels), std::move(spans));
}
