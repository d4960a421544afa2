#pragma once
// Whoever tracks completed purchases for the stage (the tutorial controller): purchase areas report
// to the one registered with the game manager, one frame after every purchase, forced purchase and
// restored purchase.
class PurchaseArea;

class IPurchaseRegistry {
public:
    virtual ~IPurchaseRegistry() = default;
    virtual void RegisterPurchase(PurchaseArea* purchaseArea) = 0;
};
