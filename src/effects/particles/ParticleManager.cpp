/*
 * Keeps the level's particles in one deque in order of addition, and releases them when they end,
 * when the list is cleared or when the manager is destroyed. Release() decides between deleting a
 * particle and marking its pool slot free.
 */
#include "effects/particles/ParticleManager.h"

#include "app/events/Current.h"
#include "effects/particles/BaseParticle.h"
#include "physics/PhysicsObject.h"

ParticleManager::ParticleManager()
{
    Current<ParticleManager>::Set(this);
}

ParticleManager::~ParticleManager()
{
    // Deregisters before Clear(), so the remaining particles are released after the manager has
    // left Current.
    Current<ParticleManager>::Clear(this);
    Clear();
}

ParticleManager* ParticleManager::Instance()
{
    return Current<ParticleManager>::Get();
}

std::string ParticleManager::GetClassName() const
{
    return "ParticleManager";
}

void ParticleManager::Add(BaseParticle* particle)
{
    if (particle)
        particles.push_back(particle);
}

void ParticleManager::Update()
{
    // Indexed, with the size read afresh each turn, because a particle's Update() may append
    // others and invalidate deque iterators. After an erase the index stays, as the next particle
    // has moved into it.
    for (size_t i = 0; i < particles.size();) {
        BaseParticle* particle = particles[i];
        particle->Update();
        if (particle->IsEndOfLife()) {
            particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
            Release(particle);
        } else {
            ++i;
        }
    }
}

void ParticleManager::Draw(int z)
{
    for (size_t i = 0; i < particles.size(); ++i)
        if (particles[i]->z == z)
            particles[i]->Draw();
}

void ParticleManager::Clear()
{
    // Swapped out first: a particle's destructor may look at the manager.
    std::deque<BaseParticle*> released;
    released.swap(particles);
    for (BaseParticle* particle : released)
        Release(particle);
}

bool ParticleManager::ManyPhysicsPariscles() const
{
    int count = 0;
    // Counts up only on a successful cast and stops at the 21st match; exactly 20 gives false.
    for (BaseParticle* particle : particles)
        if (dynamic_cast<PhysicsObject*>(particle) && ++count > 20)
            return true;
    return false;
}

// A pooled particle's memory stays with its pool, so it must not be deleted here.
void ParticleManager::Release(BaseParticle* particle)
{
    if (particle->pool_state == BaseParticle::kHeap)
        delete particle;
    else
        particle->pool_state = BaseParticle::kPoolFree;
}
