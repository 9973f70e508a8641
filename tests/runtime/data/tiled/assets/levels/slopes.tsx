<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="slopes" tilewidth="16" tileheight="16" tilecount="4" columns="4">
 <image source="../tiles/ground.png" width="64" height="16"/>
 <tile id="0">
  <properties>
   <property name="layer" value="Ground"/>
   <property name="points" value="0,0 1,0 1,0.5"/>
  </properties>
 </tile>
</tileset>
