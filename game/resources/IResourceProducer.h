#pragma once
// A registered machine that makes a product; the heads-up counters show a counter for it, also when
// it was restored as built from the save (and so never announced a build).
struct ResourceItemData;

class IResourceProducer {
public:
    virtual ~IResourceProducer() = default;
    virtual const ResourceItemData* GetProducedResourceData() const = 0;
};
