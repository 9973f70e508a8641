<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="ground" tilewidth="16" tileheight="16" tilecount="4" columns="4">
 <image source="../tiles/ground.png" width="64" height="16"/>
 <tile id="0">
  <properties>
   <property name="layer" value="Ground"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="layer" value="Ground"/>
   <property name="tag" value="Through"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="layer" value="Ground"/>
   <property name="points" value="0,0 1,0 1,1"/>
  </properties>
 </tile>
</tileset>
