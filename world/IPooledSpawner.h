#pragma once

class SpawnSystemHelper;

/// A pooled thing that itself spawns pooled things (a burst's shots, a row's shells): when the pool
/// makes its copies it asks for those rings too, so nothing is made later during play.
class IPooledSpawner {
public:
    virtual ~IPooledSpawner() = default;
    virtual void preloadSpawns(SpawnSystemHelper& pool) const = 0;
};
