/*
 * Builds a water surface from a level's points, floats and slows bodies in it, throws up splashes
 * and draws it. The constructor makes a spline, then columns along it, then vertex arrays, each
 * step reading the one before. Update passes one list of bodies to physics and then to the waves.
 * UpdateWater turns each column's wave into a displacement and MovingY turns that into a world
 * height. Tests such as TestIntersection use the resting surface, while GetCurLines and
 * GetCurPoints follow the waves; level_offset raises or lowers both.
 */
#include "effects/water/SplineWater.h"

#include <algorithm>
#include <cmath>

#include "app/core/Countdown.h"
#include "app/engine/GameEngine.h"
#include "app/log/Globals.h"
#include "effects/particles/ParticleManager.h"
#include "effects/water/WaterParticle.h"
#include "graphics/DXRenderSystem.h"
#include "physics/PhysicsObject.h"
#include "physics/PhysicsSystem.h"
#include "world/AbstarctFrag.h"
#include "world/Camera.h"
#include "world/FrameStep.h"
#include "world/RecordParams.h"

// Filled by the constructors; the static lookups walk it in that order, so where waters overlap
// the earlier one wins.
std::deque<SplineWater*> SplineWater::waters;

namespace {

constexpr float kReach = 6000.0f;
constexpr int kSamples = 8;
constexpr float kLift = 2600.0f;
constexpr float kDrag = 3.0f;
constexpr float kSplashRate = 8.0f;

// A uniform cubic B-spline segment; the four weights add up to 6, hence the division. At t = 0 the
// result is (p0 + 4 * p1 + p2) / 6, so the curve is drawn towards p1 but need not touch it.
Vector2 BSpline(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& p3, float t)
{
    const float u = 1.0f - t;
    const float a = u * u * u;
    const float b = 3.0f * t * t * t - 6.0f * t * t + 4.0f;
    const float c = -3.0f * t * t * t + 3.0f * t * t + 3.0f * t + 1.0f;
    const float d = t * t * t;
    return (p0 * a + p1 * b + p2 * c + p3 * d) / 6.0f;
}

// The smooth curve through the frame points, running 64 units past the last.
std::vector<Vector2> SplinePoints(const std::vector<Vector2>& frames)
{
    std::vector<Vector2> control;
    // Mirrors the second point about the first, which makes the curve start exactly on frames[0].
    // It needs two frames, as the constructor has checked.
    control.push_back(frames[0] * 2.0f - frames[1]);
    control.insert(control.end(), frames.begin(), frames.end());
    const Vector2 end = frames.back() + Vector2(SplineWater::kBand, 0.0f);
    // Two level points beyond the last frame: the curve then ends exactly on the first of them.
    control.push_back(end);
    control.push_back(end + Vector2(SplineWater::kBand, 0.0f));
    std::vector<Vector2> spline;
    const size_t n = frames.size();
    for (size_t i = 1; i <= n; ++i) {
        // A segment leaves out t = 1 because the next one starts there; the last has no successor
        // and takes one sample more. Two frames give 8 + 9 = 17 points.
        const int samples = i == n ? kSamples + 1 : kSamples;
        for (int s = 0; s < samples; ++s) {
            const Vector2 p = BSpline(control[i - 1], control[i], control[i + 1], control[i + 2],
                                      static_cast<float>(s) / kSamples);
            spline.push_back(Vector2(std::trunc(p.x), std::trunc(p.y)));
        }
    }
    return spline;
}

Vector2 Turn(const Vector2& v, float degrees)
{
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
}

}  // namespace

SplineWater::SplineWater(File& file, const std::string& name) : LoadedGameObject(file, name, false)
{
    if (points.size() < 2)
        AppError("Frames Size < 2");
    // Columns are looked up by their distance to the right of the first, so the points must run
    // from left to right.
    if (points.front().x > points.back().x)
        AppError("Frames Front.x > Back.x");
    const std::vector<Vector2> spline = SplinePoints(points);
    BuildColumns(spline);
    surface_animation.Load("water0000.anm");
    surface_animation.SetRepeat(true, false);
    body_picture.Load("water0_128.tga");
    back_picture.Load("water0_128_back.tga");
    back_picture.SetRepeat(true, false);
    // A current either way, and a depth, in units; both far beyond the levels' own.
    current = RecordFloat(*this, 1, {-10000.0f, 10000.0f});
    depth = RecordFloatOr(*this, 0, kDefaultDepth, {0.0f, 100000.0f});
    Box2 box;
    box.Set4(spline, Vector2(0.0f, 0.0f));
    // The box reaches one band above the curve, as far as a displacement of 1 can lift the
    // surface, and below it by a band and the depth.
    water_box = Box2(Vector2(box.max.x, box.max.y + kBand), Vector2(box.min.x, box.min.y - kBand - depth));
    if (tag.find("[Back]") != std::string::npos)
        z_level = 5;
    // Reads columns, band_bottom and water_box, so it has to come after all three.
    BuildVertexArrays();
    air.LoadPictures();
    // Listed once whole: a record refused above leaves no water behind.
    waters.push_back(this);
}

SplineWater::~SplineWater()
{
    waters.clear();
}

// Measures the curve and finds its lowest band, then walks the curve again for each column to
// place it at an equal distance along the arc.
void SplineWater::BuildColumns(const std::vector<Vector2>& spline)
{
    band_bottom = spline.front().y - kBand;
    float length = 0.0f;
    for (size_t i = 0; i < spline.size(); ++i) {
        band_bottom = std::min(band_bottom, spline[i].y - kBand);
        if (i > 0)
            length += (spline[i] - spline[i - 1]).Length();
    }
    // Rounds to whole columns and then stretches the spacing to fit: a curve of 10.4 steps gets 10
    // columns, 1.04 steps apart. The last stands one spacing before the curve's end.
    const int m = static_cast<int>(length / kColumnStep + 0.5f);
    for (int j = 0; j < m; ++j) {
        const float s = length / static_cast<float>(m) * static_cast<float>(j);
        Column column;
        // Kept if no segment below claims the column.
        column.position = spline.back();
        column.arc = s;
        float w = 0.0f;
        for (size_t i = 1; i < spline.size(); ++i) {
            const Vector2& a = spline[i - 1];
            const Vector2& b = spline[i];
            const float e = w + (b - a).Length();
            // The 0.01 of slack absorbs rounding in the summed lengths, so a column on a joint is
            // not missed.
            if (w <= s + 0.01f && e >= s - 0.01f) {
                // Truncated spline points may coincide; the small addend keeps such a segment of
                // length 0 from dividing by zero.
                column.position = a + (b - a) * (std::fabs(s - w) / (std::fabs(e - w) + 1e-5f));
                break;
            }
            w = e;
        }
        columns.push_back(column);
    }
}

// Each column adds two vertices to a strip, lower then upper: six position floats and four texture
// floats. In column k the lower y is therefore at 6 * k + 1 and the upper y at 6 * k + 4, the
// places the draw methods overwrite.
void SplineWater::BuildVertexArrays()
{
    float pictureWidth = 0.0f;
    if (!surface_animation.frames.empty())
        pictureWidth = surface_animation.frames.front()->width;
    const float texel = pictureWidth * surface_animation.scale;
    const float bottom = water_box.min.y;
    for (size_t j = 0; j < columns.size(); ++j) {
        const float x = columns[j].position.x;
        const float y = columns[j].position.y;
        // u grows by 1 for each picture width along the surface; without a picture width it stays
        // 0 and nothing is divided.
        const float u = texel > 0.0f ? kColumnStep * (static_cast<float>(j) - 1.0f) / texel : 0.0f;
        surface_xyz.insert(surface_xyz.end(), {x, y - kBand, 0.0f, x, y, 0.0f});
        gap_xyz.insert(gap_xyz.end(), {x, band_bottom, 0.0f, x, y - kBand, 0.0f});
        back_xyz.insert(back_xyz.end(), {x, bottom, 0.0f, x, y, 0.0f});
        surface_uv.insert(surface_uv.end(), {u, 0.0f, u, 1.0f});
        gap_uv.insert(gap_uv.end(), {u, 0.0f, u, 1.0f});
    }
}

float SplineWater::DeltaTime()
{
    return FrameDeltaTime();
}

std::deque<PhysicsObject*> SplineWater::FindBodies() const
{
    PhysicsSystem* physics = PhysicsSystem::Instance();
    if (!physics)
        return {};
    // Searches the box at its current level, so a raised surface finds the bodies it has reached.
    // Without a physics system the list is empty and the callers' loops do nothing.
    return physics->FindIntersectionD(GetCameraBox(), 0xFFFFFFFFu);
}

void SplineWater::Update()
{
    std::deque<PhysicsObject*> bodies = FindBodies();
    UpdatePhysics(bodies);
    UpdateWaves(bodies);
    air.UpdateFade(DeltaTime());
}

void SplineWater::UpdatePhysics(std::deque<PhysicsObject*>& list)
{
    const float dt = DeltaTime();
    for (PhysicsObject* body : list) {
        if (!body)
            continue;
        // Floating goes by the body's position, but enemies are tested by the centre of their box,
        // and an enemy need not carry the floating flag.
        if ((body->userFlags & kFloats) && TestIntersection(body->GetPos()))
            FloatBody(*body, dt);
        AbstarctFrag* enemy = dynamic_cast<AbstarctFrag*>(body);
        if (enemy && TestIntersection(body->GetAABB().GetCentre()))
            enemy->OnWater(body->GetPos(), z_level);
    }
    air.Update(*this);
}

void SplineWater::FloatBody(PhysicsObject& body, float dt)
{
    body.UpdateBreakingAngular(1.0f);
    if (body.userFlags & kHeavyRotation)
        body.UpdateBreakingAngular(150.0f);
    // The speed is limited before the lift is added: a body falling at 500 is set to -300 and in a
    // frame of 0.02 seconds rises to -248.
    if (body.GetVelocity().y < -300.0f)
        body.SetVelocityV(-300.0f);
    if (body.GetVelocity().y > 200.0f)
        body.SetVelocityV(200.0f);
    const Vector2 v = body.GetVelocity();
    body.SetVelocity(Vector2(v.x, v.y + kLift * dt));
    // A current replaces the horizontal speed outright; 0 means no current and leaves the body's
    // own.
    if (current != 0.0f)
        body.SetVelocityH(current);
}

void SplineWater::UpdateWaves(std::deque<PhysicsObject*>& list)
{
    const float dt = DeltaTime();
    for (PhysicsObject* body : list) {
        if (!body)
            continue;
        // Loses speed in proportion to the frame time: at 0.02 seconds 0.94 of the horizontal
        // speed remains. Bodies with id 1 are spared.
        if (body->GetObjId() != 1)
            body->SetVelocityH(body->GetVelocity().x * (1.0f - kDrag * dt));
        if (waves.Touch(*this, *body, dt))
            Splash(*body, dt);
    }
    // Runs once, after every body has disturbed the surface, so the result does not favour bodies
    // early in the list.
    waves.Propagate(*this, dt);
}

void SplineWater::Splash(PhysicsObject& body, float dt)
{
    if (body.userFlags & kNoSplash)
        return;
    // Each body has its own cooldown, found by serial; the lookup creates an entry for a body seen
    // for the first time.
    float& cooldown = splash_cooldowns[body.body_serial];
    if (!IsFinished(cooldown)) {
        // Counts from 1 at kSplashRate, about an eighth of a second, and only in frames where the
        // body disturbs the water.
        CountDown(cooldown, kSplashRate * dt);
        return;
    }
    cooldown = 1.0f;
    // Speed relative to the moving level, so a body carried along by rising water hardly splashes.
    // A difference of 100 gives r = 0.5 and a drop speed of 80; with a half width of 50 the count
    // is 6.
    const float r = std::min(std::fabs(body.GetVelocity().y - level_speed) / 200.0f, 1.0f);
    const float hw = body.GetAABB().GetHalfSize().x;
    BulkParicles(body.GetPos() + Vector2(0.0f, -10.0f), hw, 20.0f + 120.0f * r, 0.0f,
                 static_cast<int>(hw / 50.0f + r * hw / 5.0f));
}

bool SplineWater::BulkParicles(const Vector2& point, float width, float speed, float, int count)
{
    static const DropStyle kWater = {"vodopad_particle.tga", true, true, 0.5f, 1.0f, false};
    return BulkDrops(point, width, speed, count, kWater);
}

// Throws n + 1 drops across a width w around the point. Returns false when the point is out of
// view or when the middle or either end of the splash finds no surface; a negative count or a
// missing manager still returns true.
bool SplineWater::BulkDrops(const Vector2& point, float w, float v, int n, const DropStyle& style)
{
    Camera* camera = Camera::Instance();
    if (!camera || !camera->GetBox().TestIntersection(point))
        return false;
    Vector2 start;
    // The middle is probed last, so start holds its surface point as the fallback for the first
    // drop.
    if (!FindIntersection(point - Vector2(w / 2.0f, 0.0f), start) ||
        !FindIntersection(point + Vector2(w / 2.0f, 0.0f), start) || !FindIntersection(point, start))
        return false;
    ParticleManager* particles = ParticleManager::Instance();
    if (n < 0 || !particles)
        return true;
    for (int i = 0; i <= n; ++i) {
        // A single drop rises from the middle of the splash.
        float d = 0.5f;
        if (n > 0)
            d = static_cast<float>(i) / static_cast<float>(n) + (style.jitter ? fRandom(1.0f / static_cast<float>(n)) : 0.0f);
        Vector2 surface;
        // A drop that finds no surface starts where the one before it did.
        if (FindIntersection(Vector2(point.x - w / 2.0f + w * d, point.y), surface))
            start = surface;
        const float s = (fRandom(0.5f) + 0.5f) * v;
        // Fans the drops outwards: d = 0 gives 50 degrees and flies left, 0.5 goes straight up,
        // and 1 gives -50 and flies right.
        const float a = (50.0f - 100.0f * d) * kDegToRad;
        Vector2 velocity(-s * std::sin(a), s * std::cos(a));
        if (style.turn)
            velocity = Turn(velocity, fRandom(40.0f) - 20.0f);
        // Drops share the movement of the level they leave.
        velocity.y += level_speed;
        const float life = static_cast<float>(rand2() % 16000) * style.life_spread / 16000.0f + 0.3f;
        WaterParticle* drop = WaterParticle::Alloc();
        drop->Init(point.x - 5.0f * w, point.x + 5.0f * w, style.picture, start, 11, velocity, Vector2(0.0f, -200.0f),
                   life, style.alpha_start, 0.0f, 1.0f, 2.0f, 2);
        if (!style.keeps_z)
            drop->z = z_level - 1;
        particles->Add(drop);
    }
    return true;
}

void SplineWater::Bulk(const Vector2& point, float width, float speed, float ignored, int count)
{
    // Every water is offered the splash; one that does not lie at the point makes no drops.
    for (SplineWater* water : waters)
        water->BulkParicles(point, width, speed, ignored, count);
}

int SplineWater::ColumnIndex(float offset)
{
    // Far outside any surface; keeps the conversion defined.
    constexpr float kFar = 1.0e8f;
    // An estimate that treats the columns as kColumnStep apart in x, though they are spaced along
    // the arc. It is not limited to valid columns, so callers clamp it. The cast rounds towards
    // zero: an offset just left of the surface gives 0.
    return static_cast<int>(std::clamp(offset, -kFar, kFar) / kColumnStep);
}

void SplineWater::UpdateWater()
{
    Camera* camera = Camera::Instance();
    if (!camera || columns.empty())
        return;
    const Box2 view = camera->GetBox().GetExtBos(Vector2(256.0f, 256.0f));
    const float x0 = columns.front().position.x;
    // At least 1, because the smoothing below reads column k - 1.
    const int first = std::max(ColumnIndex(view.min.x - x0), 1);
    const int last = ColumnIndex(view.max.x - x0);
    const int m = static_cast<int>(columns.size());
    const float t = GameEngine::GetGameTime();
    for (int k = first - 1; k <= std::max(last, -1) && k < m; ++k) {
        Column& c = columns[static_cast<size_t>(k)];
        const float x = c.position.x;
        // The two ripples add at most 0.23 to the wave. The clamp keeps the surface within one
        // band of its resting height, the room allowed for in water_box.
        c.displacement = std::clamp(c.wave + 0.12f * std::sin(1.5f * t + 2.0f * x / 19.0f) +
                                        0.11f * std::sin(3.5f * t + 2.0f * x / 39.0f),
                                    -1.0f, 1.0f);
    }
    // Averages in place from left to right, so the left neighbour is already smoothed and the
    // right one is not. The end columns lack a neighbour and are left out.
    for (int k = first; k <= std::min(last, m - 2); ++k) {
        Column& c = columns[static_cast<size_t>(k)];
        c.displacement = (columns[k - 1].displacement + c.displacement + columns[k + 1].displacement) * 0.33333f;
    }
    if (m > 1)
        columns[0].displacement = columns[1].displacement;
}

bool SplineWater::CanDrawZLevel(int z) const
{
    return z == kBackZ || z == z_level;
}

Box2 SplineWater::GetCameraBox() const
{
    const Vector2 up(0.0f, level_offset);
    return Box2(water_box.max + up, water_box.min + up);
}

void SplineWater::FinishRestore()
{
    air.FinishRestore();
}

bool SplineWater::GetDrawColumns(const Box2& view, int& first, int& last) const
{
    const float left = GetCameraBox().min.x;
    // At least 1, because the strips start at column first - 1; the three extra columns on the
    // right are cut off at the last one.
    first = std::max(ColumnIndex(view.min.x - left), 1);
    last = std::min(ColumnIndex(view.max.x - left) + 3, static_cast<int>(columns.size()) - 1);
    // A view whose left edge lies in the last columns leaves no strip.
    return last > first;
}

float SplineWater::MovingY(int k) const
{
    const Column& c = columns[static_cast<size_t>(k)];
    // Displacement is counted in bands: 0.5 lifts the column by half of kBand.
    return c.position.y + kBand * c.displacement + level_offset;
}

void SplineWater::Draw(int z)
{
    Camera* camera = Camera::Instance();
    if (!camera || !GameEngine::GetRender())
        return;
    const Box2 view = camera->GetBox().GetExtBos(Vector2(32.0f, 64.0f));
    int first = 0, last = 0;
    // GetDrawColumns also fills the range, so it is called after the cheaper box test has passed.
    if (!view.TestIntersection(GetCameraBox()) || !GetDrawColumns(view, first, last))
        return;
    if (z == z_level)
        DrawFront(first, last);
    if (z == kBackZ && tag.find("[NB]") == std::string::npos)
        DrawBack(first, last);
}

void SplineWater::DrawFront(int first, int last)
{
    DXRenderSystem* render = GameEngine::GetRender();
    const int n = 2 * (last - first);
    const size_t from = static_cast<size_t>(first - 1);
    // The record's colour tints the water: white but where a level gives
    // its water its world's colour.
    const float* c = colour;
    render->Color4f(c[0], c[1], c[2], c[3]);
    surface_animation.Update();
    if (Sprite* frame = surface_animation.GetCurFrame2()) {
        frame->SetRepeat(true, false);
        frame->ApplyParams();
    }
    // Rewrites only the heights; x and the texture coordinates stay as built. The lower edge
    // follows the level, the upper edge the waves too.
    for (int k = first - 1; k <= last; ++k) {
        const float y = columns[static_cast<size_t>(k)].position.y;
        surface_xyz[6 * k + 1] = y - kBand + level_offset;
        surface_xyz[6 * k + 4] = MovingY(k);
    }
    render->DrawTrianglesFanFats2(&surface_xyz[6 * from], &surface_uv[4 * from], n, c[3], c[0], c[1], c[2]);
    body_picture.ApplyParams();
    render->DrawTrianglesFanFats2(&gap_xyz[6 * from], &gap_uv[4 * from], n, c[3], c[0], c[1], c[2]);
    const float xl = columns[from].position.x;
    const float xr = columns[static_cast<size_t>(last)].position.x;
    const float b = band_bottom + level_offset;
    // Below the bands a single quad fills the rest, from band_bottom down by depth, between the
    // outermost drawn columns.
    const Vector2 corners[4] = {Vector2(xl, b), Vector2(xl, b - depth), Vector2(xr, b - depth), Vector2(xr, b)};
    const Vector2 rel[4] = {Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f), Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f)};
    body_picture.DrawQuad(corners, rel, c[0], c[1], c[2], c[3]);
    air.Draw();
}

void SplineWater::DrawBack(int first, int last)
{
    // Must come before the loop, since MovingY reads the displacements it refreshes.
    UpdateWater();
    for (int k = first - 1; k <= last; ++k)
        back_xyz[6 * k + 4] = MovingY(k);
    const size_t from = static_cast<size_t>(first - 1);
    back_picture.ApplyParams();
    GameEngine::GetRender()->DrawTrianglesFanFats2(&back_xyz[6 * from], &gap_uv[4 * from], 2 * (last - first),
                                                   colour[3], colour[0], colour[1], colour[2]);
}

// Finds the k for which x lies between columns k and k + 1, trying pairs from three before the
// estimated index to one after it. An x exactly on a column gives the pair to its left if that was
// searched. Returns -1 when none fits; the pair ending in the last column is not tried.
int SplineWater::FindPair(float x) const
{
    const int m = static_cast<int>(columns.size());
    const int i = ColumnIndex(x - columns.front().position.x);
    for (int k = std::max(i, 3) - 3; k <= std::max(i, -1) + 1 && k + 2 < m; ++k) {
        if (columns[k].position.x <= x && x <= columns[k + 1].position.x)
            return k;
    }
    return -1;
}

Line2 SplineWater::RestingPair(int k) const
{
    const Vector2 up(0.0f, level_offset);
    return Line2(columns[k].position + up, columns[k + 1].position + up);
}

float SplineWater::GetUpY() const
{
    return GetCameraBox().max.y;
}

bool SplineWater::TestIntersection(const Vector2& p) const
{
    if (!GetCameraBox().TestIntersection(p))
        return false;
    const int k = FindPair(p.x);
    if (k < 0)
        return false;
    const float h = water_box.max.y - water_box.min.y;
    // The point is under water if a vertical line upwards from it crosses the resting surface. One
    // and a half box heights reach the surface from anywhere in the box.
    return Line2(p, p + Vector2(0.0f, 1.5f * h)).TestIntersection(RestingPair(k));
}

bool SplineWater::FindIntersection(const Vector2& p, Vector2& out) const
{
    if (!GetCameraBox().TestIntersection(p))
        return false;
    const int k = FindPair(p.x);
    if (k < 0)
        return false;
    const float h = water_box.max.y - water_box.min.y;
    // Searches both up and down, so the point may lie above or below the surface; out receives the
    // crossing.
    return Line2(Vector2(p.x, p.y - h), Vector2(p.x, p.y + h)).FindIntersection(RestingPair(k), out);
}

bool SplineWater::TestUpIntersection(const Box2& b) const
{
    if (!GetCameraBox().TestIntersection(b))
        return false;
    const float x0 = columns.front().position.x;
    const int m = static_cast<int>(columns.size());
    const int il = ColumnIndex(b.min.x - x0), ih = ColumnIndex(b.max.x - x0);
    // Checks the columns' resting points, not the lines between them, with two spare columns on
    // either side of the box.
    for (int k = std::max(il, 2) - 2; k <= std::max(ih, -2) + 2 && k < m - 1; ++k) {
        if (b.TestIntersection(columns[k].position + Vector2(0.0f, level_offset)))
            return true;
    }
    return false;
}

float SplineWater::GetT(const Vector2& p) const
{
    if (!GetCameraBox().TestIntersection(p))
        return 0.0f;
    const int k = FindPair(p.x);
    // The arc length at the right-hand column of the pair. 0 stands for a point outside the water.
    return k < 0 ? 0.0f : columns[k + 1].arc;
}

void SplineWater::GetCurLines(float x0, float x1, std::deque<Line2>& out) const
{
    const int m = static_cast<int>(columns.size());
    // The two outer columns at each end are left out, so with four or fewer none would remain.
    if (m <= 4)
        return;
    std::vector<Vector2> surface;
    for (int k = 2; k <= m - 3; ++k) {
        // Tests the neighbours instead of the column itself, so the line reaches past x0 and x1
        // where the surface goes on.
        if (columns[k + 1].position.x > x0 && columns[k - 1].position.x < x1)
            surface.push_back(Vector2(columns[k].position.x, MovingY(k)));
    }
    for (size_t i = 1; i < surface.size(); ++i)
        out.push_back(Line2(surface[i - 1], surface[i]));
}

bool SplineWater::GetCurPoints(float x0, float x1, std::vector<Vector2>& out) const
{
    const int m = static_cast<int>(columns.size());
    const float left = columns.front().position.x;
    const int a = std::max(ColumnIndex(x0 - left), 1);
    const int b = std::max(ColumnIndex(x1 - left), -1);
    // Nothing is appended when this returns false; past it, at least one point is.
    if (a - 1 > b + 1 || a - 1 >= m - 2)
        return false;
    for (int k = a - 1; k <= b + 1 && k < m - 2; ++k)
        out.push_back(Vector2(columns[k].position.x, MovingY(k)));
    return true;
}

SplineWater* SplineWater::GetSplineWater(const Vector2& p)
{
    // A vertical line through p, so water far above or below the point is found too.
    const Line2 through(Vector2(p.x, p.y - kReach), Vector2(p.x, p.y + kReach));
    for (SplineWater* water : waters) {
        if (water->GetCameraBox().TestIntersection(through))
            return water;
    }
    return nullptr;
}

void SplineWater::GetLines(float x0, float x1, std::deque<Line2>& out)
{
    for (const SplineWater* water : waters)
        water->GetCurLines(x0, x1, out);
}

bool SplineWater::GetPoints(float x0, float x1, std::vector<Vector2>& out)
{
    for (const SplineWater* water : waters) {
        // Stops at the first water that supplies points, so out never mixes two surfaces; GetLines
        // gathers from all of them.
        if (water->GetCurPoints(x0, x1, out))
            return true;
    }
    return false;
}
