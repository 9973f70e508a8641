#pragma once

/// Registers every camera behaviour with the type registry: CameraFollow, CameraLookPoint, ZoomZone,
/// CameraPlay, CameraPlay_Shake, BackGroundController, FollowPlayerOffset, FollowObject,
/// WaterScrollingEffect, ScrollingSpriteRenderer, CameraController, CameraAutoZoomInOutUI.
void registerCameraBehaviours();
